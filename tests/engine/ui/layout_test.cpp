/*
 * Checks where rectangles end up when a canvas is loaded from text, resized, copied or laid out by
 * rows, columns and grids. The tests load objects, change them through the engine, step a frame
 * and then read the bounds as left, bottom, width and height, with y growing upwards. The expected
 * numbers assume a screen of 1920 by 1080 unless a test sets another size.
 */
#include "engine/ui/layout.h"

#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"

using testing::ElementsAre;

TEST_F(UiTest, RectanglesLieWhereContentPutsThem) {
    // A named anchor lays the box against that edge or corner from inside: TopRight at [-20, -10]
    // with width 300 starts at 1920 - 20 - 300 = 1600. A numeric anchor is where the box's centre
    // goes, so [0.25, 1] puts it at (480, 1080), half above the screen. The pivot does not move
    // the box.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"{}", {0, 0, 1920, 1080}},
        {"{size: 100}", {910, 490, 100, 100}},
        {"{size: 100, pivot: TopLeft}", {910, 490, 100, 100}},
        {"{anchor: TopRight, at: [-20, -10], size: [300, 80]}", {1600, 990, 300, 80}},
        {"{anchor: Bottom, size: [fill, 100], margin: [20, 10]}", {20, 10, 1880, 100}},
        {"{anchor: Left, size: [25%, fill], margin: [0, 80, 0, 0]}", {0, 0, 480, 1000}},
        {"{anchor: [0.25, 1], size: 100}", {430, 1030, 100, 100}},
    };
    for (const auto& [rect, bounds] : cases) {
        LoadCanvas("Group: {children: {It: {Rect: " + rect + "}}}");
        EXPECT_EQ(Bounds("It"), bounds) << rect;
    }
}

TEST_F(UiTest, MovedRectangleKeepsItsOffsetOnAnotherScreenAndInACopy) {
    LoadCanvas("It: {Rect: {anchor: TopRight, size: 100}}");
    Tween::MoveLocalX(Named("It"), 710, 0.1F);
    Run(0.2);
    // The tween moves the centre to 960 + 710 = 1670, which is 250 left of the anchored corner at
    // 1920.
    EXPECT_EQ(The<Rect>("It")->AnchoredPosition(), Vec2(-250, -50));

    Screen::SetSize({1260, 540});
    Step();
    // Half the height halves the canvas scale, so the offset (-250, -50) becomes (-125, -25)
    // pixels from the corner (1260, 540), and the size becomes 50.
    EXPECT_THAT(Bounds("It"), ElementsAre(1110, 490, 50, 50));
    EXPECT_EQ(Named("It")->Position(), Vec3(1135, 515, 0));

    Named("It")->SetActive(false);
    const Ref<Entity> copy = Instantiate(Named("It"), Named("Canvas"));
    copy->name = "Copy";
    copy->SetActive(true);
    EXPECT_EQ(Bounds("Copy"), Bounds("It"));
}

TEST_F(UiTest, RowSharesWhatIsLeftAndFollowsItsChildren) {
    LoadCanvas(
        R"(Row: {Rect: {anchor: BottomLeft, size: [1000, 100]}, Row: {spacing: 10, padding: 5},
        children: {A: {Rect: {size: [100, 50]}}, B: {Rect: {}}, C: {Rect: {size: [200, fill]}},
                   Badge: {Rect: {anchor: TopRight, size: 20, floating: true}}}})");
    EXPECT_THAT(Bounds("A"), ElementsAre(5, 25, 100, 50));
    // B has no size and takes the rest: 1000 less 10 of padding, 300 for A and C and 20 for two
    // gaps leaves 670.
    EXPECT_THAT(Bounds("B"), ElementsAre(115, 5, 670, 90));
    // A floating child is placed against the row's own corner and takes neither width nor a gap.
    EXPECT_THAT(Bounds("Badge"), ElementsAre(980, 80, 20, 20));

    Named("B")->SetActive(false);
    Named("C")->SetSiblingIndex(0);
    Step();
    // With nobody left to fill the row, the children are centred as a group: 200 + 10 + 100 = 310
    // starts at 345, so C's centre is 445.
    EXPECT_EQ(Named("C")->Position().x, 445);
    EXPECT_EQ(Named("A")->Position().x, 605);

    Named("C")->Destroy();
    Step();
    EXPECT_EQ(Named("A")->Position().x, 500);
}

TEST_F(UiTest, NestedLayoutsGrowAroundTextAndNewCells) {
    LoadCanvas(R"(List: {Rect: {anchor: TopLeft, size: [320, fit]}, Column: {}, children: {
        Grid: {Rect: {size: [fill, fit]}, Grid: {spacing: 10}, children: {Cell: {Rect: {size: 100}}}},
        Text: {Rect: {size: [fill, fit]}, Label: {text: One, size: 40}}}})");
    const float oneLine = The<Rect>("Text")->Height();
    for (int i = 1; i <= 3; i++) {
        const Ref<Entity> cell = Instantiate(Named("Cell"), Named("Grid"));
        cell->name = Format("Cell {0}", i);
        // The grid has to override a position set by hand, or the new cells would stay where this
        // puts them.
        cell->SetLocalPosition(Vec3(0));
    }
    The<Label>("Text")->SetText("Enough words for several lines");
    Step();

    // Three cells of 100 and two gaps of 10 fill the 320 exactly, so the original and two copies
    // share the first line and Cell 3 opens the second.
    EXPECT_THAT(Bounds("Cell 2"), ElementsAre(220, 980, 100, 100));
    EXPECT_THAT(Bounds("Cell 3"), ElementsAre(0, 870, 100, 100));
    EXPECT_GT(The<Rect>("Text")->Height(), 2 * oneLine);
    EXPECT_FLOAT_EQ(The<Rect>("List")->Height(), 210 + The<Rect>("Text")->Height());
}

TEST_F(UiTest, WorldCanvasFollowsItsObjectUprightAndTakesNoTouches) {
    LoadObjects(R"(
Eye: {position: [0, 0, -50], Camera: {}}
Hero:
  rotation: [0, 135, 0]
  Canvas: {space: World}
  children:
    Bar: {Rect: {at: [30, 100], size: [120, 20]}, Box: {}, Label: {text: Hero}}
)");
    // The quarter and a half turns of Hero neither squeeze nor mirror the bar: its centre is still
    // 30 right of and 100 above the screen's middle.
    EXPECT_THAT(Bounds("Bar"), ElementsAre(930, 630, 120, 20));
    EXPECT_FALSE(Ui::HitTest(Middle("Bar")));

    Named("Hero")->SetPosition({2, 0, 0});
    EXPECT_GT(Middle("Bar").x, 1100);
    EXPECT_EQ(Ui::VisibleLabels().size(), 1U);
    // The eye stands at z = -50 looking towards larger z, so the label is now behind it.
    Named("Hero")->SetPosition({0, 0, -60});
    EXPECT_THAT(Ui::VisibleLabels(), testing::IsEmpty());
}
