/*
 * Feeds fingers, text and keys into the engine and checks which component hears them, in what
 * order and with what result. Input goes through the event system to whatever lies under the
 * finger, and handlers leave their traces in a string of calls, a click counter or the widget's
 * own state. Tests that feed text or keys need a step afterwards before they read a field.
 */
#include <functional>

#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "support/ui_test.h"

using testing::ElementsAre;
using Phase = Touch::Phase;

namespace {

class Recorder : public Component, public IPressHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { calls += "down "; }
    void OnPointerUp(const PointerEvent& event) override {
        // The name is empty when the finger is let go over nothing, which leaves "up: " in the
        // record.
        calls += "up:" + (event.over ? event.over->name : "") + " ";
    }
    void OnPointerClick(const PointerEvent&) override { calls += "click "; }
    void OnBeginDrag(const PointerEvent&) override { calls += "begin "; }
    void OnDrag(const PointerEvent&) override { calls += "drag "; }
    void OnEndDrag(const PointerEvent&) override { calls += "end "; }

    std::string calls;
};

class PointerTest : public UiTest {
protected:
    void CountClicks(std::string_view name) {
        // Adds a listener on every call, so calling it for two buttons sums both into the same
        // counter.
        The<Button>(name)->OnClick.Add(Owner::App(), [this] { clicks++; });
    }

    int clicks = 0;
};

}  // namespace

TEST_F(PointerTest, EachFingerIsCapturedByWhatItPressed) {
    LoadCanvas("A: {Rect: {anchor: Left, size: 400}}, B: {Rect: {anchor: Right, size: 400}}");
    const Ref<Recorder> a = Named("A")->Add<Recorder>();
    const Ref<Recorder> b = Named("B")->Add<Recorder>();

    Finger(Phase::Began, Middle("A"), 1);
    Finger(Phase::Began, Middle("B"), 2);
    Finger(Phase::Moved, Middle("B") + 5.0F, 2);
    // Five pixels is too little to begin a drag, so nothing follows the press yet.
    EXPECT_EQ(b->calls, "down ");
    Finger(Phase::Ended, Middle("B") + 50.0F, 2);
    Finger(Phase::Ended, Middle("B"), 1);

    // The finger went from A to B without a move between, so the release itself has to begin the
    // drag and report it. A hears everything, as it was pressed, but gets no click because the
    // finger came up over B.
    EXPECT_EQ(a->calls, "down begin drag up:B end ");
    // A drag does not rule out a click here: the finger ended 50 pixels away but still over B. The
    // order is fixed as up, click, end.
    EXPECT_EQ(b->calls, "down begin drag up:B click end ");
}

TEST_F(PointerTest, ButtonIsOutOfReachWhenCoveredClippedOrSwitchedOff) {
    // Each text opens a page that the load below completes with a centred button. The flag says
    // whether the button counts as usable, which is not the same as being hit at the point tapped.
    const std::pair<std::string, bool> cases[] = {
        {"Page: {", true},
        {"Page: {CanvasGroup: {interactable: false},", false},
        {"Page: {CanvasGroup: {blocksRaycasts: false},", false},
        {"Page: {Clip: {}, Rect: {size: 10, at: [0, 30]},", true},
        {"Page: {scale: 0,", false},
    };
    for (const auto& [page, isUsable] : cases) {
        SCOPED_TRACE(page);
        LoadCanvas(page + "children: {It: {Rect: {size: 200}, Button: {}}}}");
        EXPECT_EQ(Ui::UsableControls().size(), isUsable);
        clicks = 0;
        CountClicks("It");
        Tap({960, 540});
        // The clip is 10 wide and centred 30 above the middle, so it shows the button between y =
        // 565 and 575. The button is usable through that gap, yet a tap at 540 falls on its hidden
        // part and must not click.
        EXPECT_EQ(clicks, isUsable && page.find("Clip") == page.npos);
    }

    LoadCanvas("It: {template: ui/button}");
    EXPECT_TRUE(Ui::TapPoint(Named("Caption")));
    Content::AddFile("cover", "scene: Cover\nobjects: {Cover: {template: ui/screen}}");
    Scenes::LoadAdditive("Cover");
    Step();
    // The first scene is still loaded, so It is found, but the screen laid over it leaves no point
    // where a finger would reach it.
    EXPECT_FALSE(Ui::TapPoint(Named("It")));
    EXPECT_THAT(Ui::VisibleLabels(), testing::IsEmpty());
}

TEST_F(PointerTest, SwitchedOffInputReleasesFingersAndReturnsWithTheNextScene) {
    // An empty Rect fills the screen, so any point on it presses It.
    LoadCanvas("It: {Rect: {}}");
    const Ref<Recorder> it = Named("It")->Add<Recorder>();
    Finger(Phase::Began, {10, 10});
    EventSystem::Current()->SetEnabled(false);
    Finger(Phase::Ended, {90, 90});
    Tap({10, 10});
    // Switching off sends the release at once, over nothing and without a click, so a pressed
    // control is not left held down. The later release and tap add nothing.
    EXPECT_EQ(it->calls, "down up: ");

    LoadCanvas("");
    EXPECT_TRUE(EventSystem::Current()->IsEnabled());
}

TEST_F(PointerTest, AuthoredClickSurvivesClearingTheListeners) {
    LoadCanvas(
        "A: {Rect: {size: 100}, Button: {onClick: {on: B, call: Click}}}, "
        "B: {Rect: {size: 100, anchor: Left}, Button: {}}");
    CountClicks("A");
    CountClicks("B");
    The<Button>("A")->OnClick.Clear();
    Tap(Middle("A"));
    // The one click is B's, reached through the authored call. It would be 2 had A's own listener
    // survived Clear, and 0 had Clear dropped the authored call as well.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ScrollViewTakesADragFromItsButtonCoastsAndSpringsBack) {
    LoadCanvas(
        R"(List: {template: ui/scroll_list, with: {spacing: 0, padding: 0}, Rect: {size: 400},
        set: {Content: {children: {Cell $i: {repeat: 10, Rect: {size: [fill, 200]}, Button: {}}}}}})");
    const Ref<ScrollView> list = The<ScrollView>("List");
    CountClicks("Cell 1");
    // The drag starts on a button inside the list. The list must take the finger over from it,
    // which is why no click is counted afterwards.
    Drag(Middle("Cell 1"), {0, 100});
    const float released = list->content->AnchoredPosition().y;
    Run(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(released, 50);
    // Coasting carries the content on after the release, and it must come to a full stop, with a
    // velocity of exactly zero.
    EXPECT_GT(list->content->AnchoredPosition().y, released + 100);
    EXPECT_EQ(list->velocity, Vec2(0));

    // Zero is the far end: ten cells of 200 are 2000 high and the view shows 400, so the content
    // rests at 1600.
    list->SetNormalizedPosition({0, 0});
    Drag(Middle("Cell 9"), {0, 150});
    // Pulling past the end is allowed while the finger drags; the spring then brings the content
    // back to 1600 exactly.
    EXPECT_GT(list->content->AnchoredPosition().y, 1600);
    Run(2);
    EXPECT_EQ(list->content->AnchoredPosition(), Vec2(0, 1600));

    for (int i = 1; i < 10; i++) {
        Named(Format("Cell {0}", i))->Destroy();
    }
    Run(2);
    // One cell of 200 is shorter than the view, so the content returns to the top edge at 540 +
    // 200 = 740 instead of keeping its old offset.
    EXPECT_THAT(Bounds("Cell 0"), ElementsAre(760, 540, 400, 200));
}

TEST_F(PointerTest, ToggleAndSliderFollowTheFingerButABarLetsItPass) {
    LoadCanvas(R"(Toggle: {template: ui/toggle, Rect: {anchor: Top}}, Slider: {template: ui/slider},
        Road: {template: ui/button, Rect: {anchor: Left}, children: {Bar: {template: ui/bar}}})");
    Tap(Middle("Toggle"));
    EXPECT_FALSE(The<Toggle>("Toggle")->IsOn());
    EXPECT_TRUE(Named("When Off")->IsActive());

    Drag(Middle("Handle"), {105, 300});
    EXPECT_FLOAT_EQ(The<Slider>("Slider")->Value(), 0.75F);
    // The slider follows the sideways part of the drag, 960 + 105 = 1065, and drops the 300
    // upwards.
    EXPECT_EQ(Middle("Handle"), Vec2(1065, 540));

    CountClicks("Road");
    // The bar is a slider too, but it does not take the tap, which reaches the button behind it.
    Tap(Middle("Bar"));
    EXPECT_EQ(clicks, 1);
    The<Slider>("Bar")->SetValue(1.5F);
    Run(1);
    EXPECT_EQ(The<Rect>("Bar/Fill")->Width(), 290);
}

TEST_F(PointerTest, FieldTakesWholeCharactersUpToItsLimitWhileFocused) {
    LoadCanvas("Name: {template: ui/input, with: {limit: 4}}");
    const Ref<InputField> field = The<InputField>("Name");
    const auto type = [&](std::string_view text) {
        Input::FeedText(text);
        Step();
    };
    // Typed before the field has focus, so it must leave no trace.
    type("x");
    Tap(Middle("Name"));
    type("Zo\në🐸!");
    // The line break is dropped and the limit counts characters, not bytes: these four take 1 + 1
    // + 2 + 4 = 8 bytes, and the exclamation mark would be the fifth.
    EXPECT_EQ(field->Text(), "Zoë🐸");
    Input::FeedKey(Key::Backspace, true);
    Step();
    Tap({0, 0});
    type("x");
    // Backspace removed all four bytes of the frog, and the last x came after a tap elsewhere had
    // taken the focus away.
    EXPECT_EQ(The<Label>("Typed")->Text(), "Zoë");
    EXPECT_FALSE(Named("Placeholder")->IsActive());
}

// The window pumps every event that arrived since the last frame before the frame runs, so a
// slow frame brings several presses, and letters between them, at once.
TEST_F(PointerTest, FieldTakesEveryKeyOfAFrameInTheOrderTyped) {
    LoadCanvas("Name: {template: ui/input}");
    const Ref<InputField> field = The<InputField>("Name");
    Tap(Middle("Name"));
    // A repeat is another key-down with no release before it, as when a key is held.
    const auto press = [](Key key, int repeats = 0) {
        Input::FeedKey(key, true);
        for (int i = 0; i < repeats; i++) {
            Input::FeedKey(key, true);
        }
        Input::FeedKey(key, false);
    };
    const struct {
        std::string name;
        std::function<void()> feed;
        std::string text;
    } cases[] = {
        {"three presses",
         [&] {
             for (int i = 0; i < 3; i++) {
                 press(Key::Backspace);
             }
         },
         "abcdef"},
        {"held and repeated twice", [&] { press(Key::Backspace, 2); }, "abcdef"},
        {"letters between presses",
         [&] {
             Input::FeedText("x");
             press(Key::Backspace);
             Input::FeedText("yz");
             // Order decides the result: the first press removes x and the second z, leaving y.
             // Handling all letters before the presses would leave x instead.
             press(Key::Backspace);
         },
         "abcdefghiy"},
    };
    for (const auto& one : cases) {
        field->SetText("abcdefghi");
        one.feed();
        // Everything fed above is handled in this single frame; a field that noticed one press per
        // frame would delete just one letter.
        Step();
        EXPECT_EQ(field->Text(), one.text) << one.name;
    }
}
