/*
 * Feeds raw touches and keys to the real control template and checks what comes out at the other
 * end. Touches pass through the sticks to the input controller, whose three ability events are
 * turned into lines of text in the order they arrive. The move stick is wired straight to the
 * hero's movement, so walking is judged by the hero's position and velocity. Positions are in
 * pixels of a 1920 by 1080 screen.
 */
#include "characters/input/input_controller.h"
#include "characters/input/joystick.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/duel_test.h"

using testing::ElementsAre;

namespace {

/// The game's own sticks, steering the hero. Requests to cast are written down instead.
class ControlsTest : public DuelTest {
protected:
    ControlsTest() {
        // The size comes first, so the sticks are created for the same screen on which the touches
        // are placed.
        Screen::SetSize({1920, 1080});
        controls = Instantiate(Content::Template("characters/controls"))->Get<InputController>();
        Legs(hero).SetJoystick(Named("Move Stick")->Get<Joystick>());
        controls->OnAbilityHold.Add(
            hero, [this](int slot, Vec3) { return Note(Format("press {0}", slot)); });
        controls->OnAbilitySlotPressed.Add(
            hero, [this](int slot) { return Note(Format("tap {0}", slot)); });
        controls->OnAbilityActivate.Add(hero, [this](int slot, Vec3 aim) {
            return Note(Format("cast {0} at {1},{2}", slot, RoundToInt(aim.x), RoundToInt(aim.z)));
        });
        Step(2);
    }

    // The listeners pass this false on as their own answer, so no request is reported as carried
    // out.
    bool Note(std::string request) {
        requests.push_back(std::move(request));
        return false;
    }

    static Vec2 PlaceOf(std::string_view stick) { return Named(stick)->Find("Base")->Position(); }

    void Finger(int finger, Touch::Phase phase, Vec2 position) {
        // One frame per event lets the controls see each phase on its own, even in a quick tap.
        Input::FeedTouch({finger, phase, position});
        Step();
    }

    /// Presses the stick, goes through these offsets and lets go.
    void Gesture(std::string_view stick, std::vector<Vec2> offsets, int finger = 0) {
        // Read once, before the press: the offsets stay relative to this point even if the base
        // moves under the finger.
        const Vec2 start = PlaceOf(stick);
        Finger(finger, Touch::Phase::Began, start);
        for (const Vec2& offset : offsets) {
            Finger(finger, Touch::Phase::Moved, start + offset);
        }
        Finger(finger, Touch::Phase::Ended, start + (offsets.empty() ? Vec2(0) : offsets.back()));
        Run(0.6);
    }

    Ref<InputController> controls;
    std::vector<std::string> requests;
};

TEST_F(ControlsTest, GesturesAndKeysBecomeRequests) {
    const Vec2 home = PlaceOf("Normal Stick");
    // The super stick is slot 1 and the normal stick slot 0. A press without a drag ends as a tap,
    // and a drag of 400 pixels is cast with an aim of length 1. The third gesture goes out to 100
    // but returns to 5 pixels from the centre, so it adds a press and no cast. The last tap comes
    // from the key.
    Gesture("Super Stick", {});
    Gesture("Normal Stick", {{0, 400}}, Touch::kMouse);
    Gesture("Normal Stick", {{-100, 0}, {-5, 0}});
    Input::FeedKey(Key::Digit1, true);
    Step();

    EXPECT_THAT(requests,
                ElementsAre("press 1", "tap 1", "press 0", "cast 0 at 0,1", "press 0", "tap 0"));
    EXPECT_EQ(controls->CurrHoldingAbilityIndex, -1);
    EXPECT_LT(Distance(PlaceOf("Normal Stick"), home), 0.1F);
}

TEST_F(ControlsTest, OneThumbWalksWhileTheOtherAimsAsTheCameraSeesIt) {
    const Ref<Entity> camera = Entity::Create("Camera");
    camera->Add<Camera>();
    // The camera is turned half round, so right on the screen is -kRight in the world and up on
    // the screen is -z. The aim and the walk below are both expected in these turned directions.
    camera->SetRotation(FromEuler({45, 180, 0}));
    const Vec2 anywhereOnTheLeft(600, 500);
    const Vec2 button = PlaceOf("Super Stick");
    Finger(1, Touch::Phase::Began, anywhereOnTheLeft);
    Finger(2, Touch::Phase::Began, button);
    Finger(2, Touch::Phase::Moved, button + Vec2(300, 0));
    Finger(1, Touch::Phase::Moved, anywhereOnTheLeft + Vec2(0, 60));
    Run(1);

    EXPECT_EQ(controls->CurrHoldingAbilityIndex, 1);
    EXPECT_LT(Distance(controls->CurrAbilityDirection, -kRight), 0.01F);
    // A push of 60 pixels gives the full speed of 5, which takes the hero from z 0 to -5 in the
    // second that was run.
    EXPECT_LT(Distance(hero->Position(), {-10, 0, -5}), 0.2F)
        << "at full pace, however far it is pushed";

    Finger(1, Touch::Phase::Ended, anywhereOnTheLeft + Vec2(0, 60));
    Step(2);
    EXPECT_EQ(Legs(hero).CurrVelocity(), Vec3(0));
}

TEST_F(ControlsTest, KeysWalkNoFasterAlongADiagonal) {
    Input::FeedKey(Key::W, true);
    Input::FeedKey(Key::A, true);
    Run(0.1);
    // Both keys together give about 3.54 along each axis, not 5, so the length of the velocity
    // stays 5.
    EXPECT_LT(Distance(Legs(hero).CurrVelocity(), Normalized(Vec3(-1, 0, 1)) * 5.0F), 0.01F);
}

TEST_F(ControlsTest, AButtonShowsItsCooldownAndSparklesAtItsEnd) {
    // With 2.1 of 4.2 seconds to go, the text is rounded up to 3 and the image is filled by 2.1 /
    // 4.2 = 0.5. The last two arguments are the charges held and their maximum.
    controls->UpdateCD(0, 2.1F, 4.2F, 0, 1);
    EXPECT_EQ(controls->cdTxts[0]->Text(), "3");
    EXPECT_EQ(controls->cdImg[0]->fillAmount, 0.5F);
    EXPECT_EQ(controls->abilityButtons[0]->color, controls->cooldownColor);
    EXPECT_FALSE(controls->cooldownSparkles[0]->IsRunning());

    controls->UpdateCD(0, 1, 4, 1, 2);
    EXPECT_EQ(controls->abilityButtons[0]->color, kWhite) << "a charge is left";
    EXPECT_TRUE(controls->chargesBG[0]->IsRunning());

    // The total is 0 here as well, and the fill must come out as 0 rather than as the result of 0
    // / 0.
    controls->UpdateCD(0, 0, 0, 1, 1);
    EXPECT_EQ(controls->cdTxts[0]->Text(), "");
    EXPECT_EQ(controls->cdImg[0]->fillAmount, 0);
    EXPECT_TRUE(controls->cooldownSparkles[0]->IsRunning());

    controls->UpdateCD(2, 1, 2, 0, 1);  // A passive ability has no button.
}

}  // namespace
