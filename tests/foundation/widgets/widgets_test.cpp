/*
 * Exercises small UI widgets on a canvas built from text, using simulated taps and drags, and
 * checks positions, tints, callbacks and warnings. Time moves through Run(), which lets animations
 * and snapping finish before the layout is measured. Layout numbers assume a view of 600 units
 * centred on a 1920 by 1080 canvas.
 */
#include "engine/ui/paint/ui_mesh.h"
#include "engine/ui/scroll_view.h"
#include "foundation/widgets/game_button.h"
#include "foundation/widgets/graphic_widgets.h"
#include "foundation/widgets/null_safe.h"
#include "foundation/widgets/pointer_widgets.h"
#include "foundation/widgets/scroll_aids.h"
#include "meta/shop/purchase_message_boxes.h"
#include "support/ui_test.h"

using testing::ElementsAre;
using WidgetsTest = UiTest;

TEST_F(WidgetsTest, HelpersSkipWhatIsGoneAndOnlySomeWarn) {
    LoadCanvas("It: {Label: {}, CanvasGroup: {}}");
    const Ref<Entity> entity = Named("It");
    const Ref<Label> label = entity->Get<Label>();
    const Ref<CanvasGroup> group = entity->Get<CanvasGroup>();
    entity->Destroy();
    Step();

    const std::string text = "text";
    // Wrapping the text in std::cref picks the variant that stays silent on a missing label; the
    // plain string further down picks the one that warns.
    TextLabelExtensions::NullSafeSetText(label, std::cref(text));
    CanvasGroupExtensions::NullSafeSetClickable(group, true);
    EXPECT_EQ(GraphicExtensions::GetColor_(label), kClear);
    EXPECT_THAT(warnings, testing::IsEmpty());

    TextLabelExtensions::NullSafeSetText(label, text);
    EntityHelper::NullSafeSetActive(entity, true);
    ComponentExtensions::NullSafeDestroyEntity(label);
    EXPECT_THAT(warnings, ElementsAre("null == Label", "null == Entity", "null == c"));
    // The reference itself was set and so is not null, but the engine object it refers to is gone.
    // The two helpers answer these different questions.
    EXPECT_FALSE(objectExtensions::IsNull(label));
    EXPECT_TRUE(objectExtensions::IsEngineObjectNull(label));
}

TEST_F(WidgetsTest, MenuButtonDimsOnlyActiveGraphicsAndLeavesTheirAlpha) {
    LoadCanvas("It: {template: ui/button, children: {Hidden: {active: false, Box: {}}}}");
    // A fade of zero length sets the alpha at once, giving a value that dimming could overwrite by
    // mistake.
    The<Label>("Caption")->CrossFadeAlpha(0.25F, 0, false);
    MenuButton::SetInteractable(false, The<Button>("It"), Named("It"));
    EXPECT_FALSE(The<Button>("It")->interactable);
    // Dimming halves the colour channels and keeps the faded 0.25.
    EXPECT_EQ(The<Label>("Caption")->Tint(), (Color{0.5F, 0.5F, 0.5F, 0.25F}));
    EXPECT_EQ(The<Box>("Hidden")->Tint(), kWhite);
}

TEST_F(WidgetsTest, KeyedButtonsShareTheFirstActionWhileItsOwnerLives) {
    LoadCanvas(R"(Row: {Row: {}, children: {Owner: {},
        Key $i: {repeat: 2, Rect: {size: 100}, Button: {}, GameButton: {key: Next, index: $i}}}})");
    std::vector<int> calls;
    GameButton::AddAction("Next", {Named("Owner"), [&](int index) { calls.push_back(index); }});
    // Refused with a warning because Owner's action still holds the key; the taps below therefore
    // record the buttons' indices, not -1.
    GameButton::AddAction("Next", {Named("Row"), [&](int) { calls.push_back(-1); }});
    Tap(Middle("Key 1"));
    Tap(Middle("Key 0"));
    EXPECT_EQ(warnings.size(), 1U);

    // An action ends with its owner, which frees the key for the next AddAction.
    Named("Owner")->Destroy();
    Step();
    GameButton::AddAction("Next", {Named("Row"), [&](int) { calls.push_back(7); }});
    Tap(Middle("Key 0"));
    EXPECT_THAT(calls, ElementsAre(1, 0, 7));

    GameButton::HideAll("Next");
    EXPECT_THAT(Ui::UsableControls(), testing::IsEmpty());
}

TEST_F(WidgetsTest, DragOnADraggableButtonIsNoClick) {
    LoadCanvas("It: {Rect: {size: 600}, DraggableButton: {}}");
    int clicks = 0;
    float dragged = 0;
    The<Button>("It")->OnClick.Add(Owner::App(), [&] { clicks++; });
    The<DraggableButton>("It")->OnDragged.Add(Owner::App(), [&](Vec2 by) { dragged += by.x; });
    Drag(Middle("It"), {200, 0});
    // The whole drag of 200 arrives as movement, and letting go over the same button does not
    // count as a click.
    EXPECT_EQ(dragged, 200);
    EXPECT_EQ(clicks, 0);
    Tap(Middle("It"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, SnapperCentresItsTargetWithinBoundsAndAlwaysCompletes) {
    using Mode = ScrollRectSnapper::Mode;
    for (const auto& [kind, mode] :
         {std::pair("row", Mode::Horizontal), {"list", Mode::Vertical}}) {
        LoadCanvas(std::string("View: {template: ui/scroll_") + kind +
                   R"(, with: {spacing: 0, padding: 0}, Rect: {size: 600},
            set: {Content: {children: {Cell $i: {repeat: 10, Rect: {size: 200}}}}}})");
        ScrollRectSnapper snapper{.scrollRect = The<ScrollView>("View"), .mode = mode};
        int completions = 0;
        const auto snap = [&](Ref<Rect> target) {
            snapper.SetTarget(target);
            // Each snap gets half a second, enough for the movement to end and for its completion
            // to be counted.
            snapper.Snap({Owner::App(), [&] { completions++; }});
            Run(0.5);
        };
        // With no target there is nothing to move to, yet the completion still runs and is one of
        // the three counted below.
        snap(nullptr);
        snap(The<Rect>("Cell 5"));
        // Centred on the canvas, a 200 unit cell starts at 960 - 100 = 860 and 540 - 100 = 440.
        EXPECT_THAT(Bounds("Cell 5"), ElementsAre(860, 440, 200, 200)) << kind;
        snap(The<Rect>("Cell 9"));
        // Ten cells take 2000 units, so a 600 unit view can scroll by 1400 at most. Its middle
        // then lies at 1700, inside Cell 8, and Cell 9 cannot be centred.
        EXPECT_THAT(Bounds("Cell 8"), ElementsAre(860, 440, 200, 200)) << kind;
        EXPECT_EQ(completions, 3);
    }
}

TEST_F(WidgetsTest, NarrowScrollContentIsCentredAndStaysSo) {
    // Content of 200 fits and is centred at 860; content of 900 is wider than the view and starts
    // at the view's left edge, 660.
    for (const auto& [width, left] : {std::pair(200, 860), {900, 660}}) {
        LoadCanvas(
            "View: {template: ui/scroll_row, Rect: {size: 600}, set: {Content: "
            "{ScrollRectContent: {}, Rect: {size: [" +
            std::to_string(width) + ", fill]}}}}");
        Run(1);
        EXPECT_EQ(Bounds("Content")[0], left);
    }
}

TEST_F(WidgetsTest, PopupPopsInWhileTimeStandsStill) {
    // With the scale at 0 the animation can finish only if it runs on unscaled time.
    Time::SetScale(0);
    LoadCanvas("It: {template: ui/popup}");
    EXPECT_LT(The<CanvasGroup>("Frame")->alpha, 0.5F);
    EXPECT_LT(Named("Frame")->LocalScale().x, 0.8F);
    Run(0.5);
    EXPECT_EQ(The<CanvasGroup>("Frame")->alpha, 1);
    EXPECT_EQ(Named("Frame")->LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, SkewMovesTheCornersOutOfOrWithinTheRectangle) {
    // The x of the corners, anticlockwise from the bottom left.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"SkewedImage: {}", {0, 400, 400, 0}},
        {"SkewedImage: {skewX: 45}", {0, 400, 500, 100}},
        {"SkewedImage: {skewX: 45, isWithinRect: true}", {0, 300, 400, 100}},
        {"SkewedImage_2: {skewX: -45}", {100, 400, 300, 0}},
    };
    // A plain box needs no graphics to be built.
    for (const auto& [image, expected] : cases) {
        LoadCanvas("It: {" + image + "}");
        UiMesh mesh;
        // At 45 degrees a height of 100 moves the top by 100. Within the rectangle the width
        // shrinks to 300 to make room, while SkewedImage_2 does this without being asked and leans
        // left for a negative angle.
        The<Graphic>("It")->BuildMesh(mesh, {{0, 0}, {400, 100}});
        std::vector<int> corners;
        for (const UiVertex& vertex : mesh.vertices) {
            corners.push_back(RoundToInt(vertex.position.x));
        }
        EXPECT_EQ(corners, expected) << image;
    }
}

TEST_F(WidgetsTest, PurchaseBoxBuysItsLatestItemOnce) {
    LoadCanvas("Box: {template: ui/purchase_box}");
    const Ref<PurchaseConfirmMessageBox> box = The<PurchaseConfirmMessageBox>("Box");
    std::string bought;
    for (const std::string key : {"Hat", "Cape"}) {
        // Each call replaces the item and its callback, so Hat must no longer be bought. The key
        // is captured by value because the loop variable ends with its pass.
        box->InitShopItem(key, nullptr, nullptr, "Gem", "30", key, kWhite, std::nullopt,
                          {box, [&bought, key] { bought += key; }});
    }
    Run(0.5);
    Tap(Middle("Buy"));
    // The second tap comes before the purchase is reported complete and must not buy again.
    Tap(Middle("Buy"));
    EXPECT_EQ(bought, "Cape");
    EXPECT_EQ(The<Label>("Item/Caption")->PlainText(), "30 [Gem]");

    box->OnPurchaseComplete();
    // Completion makes the button usable for the next purchase and hides the box.
    EXPECT_TRUE(box->normalBtn->interactable);
    EXPECT_FALSE(box->body->IsActive());
}
