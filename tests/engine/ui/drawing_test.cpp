/*
 * Draws user interfaces into an offscreen display, reads the pixels back and compares them with
 * colours worked out by hand or with another drawing of the same scene. Tests of partial drawing
 * follow one path: load a canvas, draw it whole, change something, step the engine, draw what
 * changed, and read the screen before a whole frame is drawn over it for comparison. Two tests
 * need no display, since they hand lists of painted meshes straight to the functions that work out
 * changed rectangles and turned rays. The atlas is shared state, which some tests fill on purpose.
 */
#include "engine/content/content.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/model_view.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/paint/shapes.h"
#include "engine/ui/sprite.h"
#include "engine/ui/theme.h"
#include "support/ui_test.h"

namespace {

// Coordinates given to the checks are pixels of the 1920 by 1080 display, with row 0 at the bottom
// and the middle at (960, 540).
class DrawingTest : public UiTest {
protected:
    // Members of this class are destroyed before those of its base, so without the reset here the
    // engine would outlive the display it draws on.
    ~DrawingTest() override { engine.reset(); }

    // The pixels are copied at once, so At() goes on answering from this frame until the next
    // call.
    void Draw() {
        Ui::Draw();
        picture = gl::ReadPixels(Screen::Size());
    }

    /// Red, green and blue, each as 0, 1 (about half) or 2.
    std::string At(int x, int y) const {
        // Integer division sorts a channel into three bands: 0 to 63 give 0, 64 to 191 give 1 and
        // 192 to 255 give 2. Half transparent green, about 128, becomes (128 + 64) / 128 = 1, so
        // small differences in rounding don't matter.
        const glm::ivec3 level = (glm::ivec3(picture.At(x, y)) + 64) / 128;
        return Format("{0}{1}{2}", level.r, level.g, level.b);
    }

    Display display{{.size = {1920, 1080}, .offscreen = true}};
    Picture picture;
};

}  // namespace

// At one pixel to a unit the dial's middle is (100, 100), and its fill runs clockwise from the
// top, leaving the upper left quarter empty. The bar spans x from 760 to 1160 and is filled up to
// 960, while the window shows 910 to 1010 of it. So 940 is filled and shown, 980 is shown but
// empty, and 890 is filled but clipped away.
TEST_F(DrawingTest, FillsClipsAndFadesShowTheRightPixels) {
    LoadCanvas(R"(Ground: {Box: {color: black}},
        Dial: {Rect: {anchor: BottomLeft, size: 200},
               Box: {color: '#ff0000', radius: 100, fill: Radial, fillAmount: 0.75}},
        Window: {Rect: {size: 100}, Clip: {}, CanvasGroup: {alpha: 0.5}, children: {
            Bar: {Rect: {size: 400}, Box: {color: '#00ff00', fillAmount: 0.5}}}})");
    Draw();
    EXPECT_EQ(At(130, 130) + At(130, 70) + At(70, 70), "200200200");
    EXPECT_EQ(At(70, 130), "000") << "the last quarter of the dial";
    EXPECT_EQ(At(195, 195), "000") << "the dial's corner";
    EXPECT_EQ(At(940, 540), "010");
    EXPECT_EQ(At(980, 540), "000") << "the empty half of the bar";
    EXPECT_EQ(At(890, 540), "000") << "outside the window";
}

TEST_F(DrawingTest, LettersAreDrawnEvenInTheFrameThatFillsTheAtlas) {
    LoadCanvas("Ground: {Box: {color: black}}, It: {Label: {text: I, outline: false}}");
    for (int size = 1000; size < 1040; size++) {
        The<Label>("It")->size = float(size);
        Draw();
        ASSERT_EQ(At(960, 540), "222") << size;
    }
}

// Textures are compared by address: the same pointer means the prepared picture was used again and
// nothing was rasterised for the smaller size. Past the prepared 400 pixels a different texture
// has to come back.
TEST_F(DrawingTest, APicturePreparedAheadServesEveryScreenThatShowsItNoLarger) {
    const Ref<Sprite> picture = Sprite::Find("model models/props/candy");
    picture->Prepare(400);
    const gl::Texture* prepared = picture->Rasterize(400, 0, kClear).texture;
    ASSERT_NE(prepared, nullptr);
    for (const float pixels : {30.0F, 150.0F, 400.0F}) {
        EXPECT_EQ(picture->Rasterize(pixels, 0, kClear).texture, prepared) << pixels;
    }
    EXPECT_NE(picture->Rasterize(600, 0, kClear).texture, prepared) << "one twice as sharp";
}

// Room has to be made without throwing out what the other screen will show next turn, or the two
// would push each other out for ever. The test plays both screens by hand, with one picture each.
TEST_F(DrawingTest, TwoScreensThatFillTheAtlasTogetherAreNotPaintedAgainAtEveryTurn) {
    Atlas& atlas = Atlas::Shared();
    const Bitmap large(1500, 1500);
    int painted = 0;
    // As a screen's frame does: its pictures are collected again after room is made.
    const auto show = [&](int screen) {
        const Atlas::Key key{Atlas::Kind::Picture, {screen}};
        const auto collect = [&] {
            // Marks where this screen's pictures begin. MakeRoom() holds on to what was painted
            // since then, so the call has to come before the search and the painting.
            atlas.StartCollection();
            if (atlas.Find(key) == nullptr) {
                ++painted;
                atlas.Add(key, large);
            }
        };
        // When the picture finds no room, MakeRoom() places it again from what was already
        // painted. The second collection is then expected to find it, so an overflow costs one
        // painting and not two.
        collect();
        if (atlas.HasOverflowed()) {
            atlas.MakeRoom();
            collect();
        }
        // A fatal assertion in a lambda leaves only the lambda, so later turns still run after one
        // fails here.
        ASSERT_GT(atlas.Find(key)->size.x, 0) << screen;
    };
    for (int turn = 0; turn < 20; ++turn) {
        show(turn % 2);
    }
    // Painting at every turn would count at least 20. The limit of 8 leaves room for a few rounds
    // of overflow before both pictures settle.
    EXPECT_LE(painted, 8);
}

// Meshes are plain values here: a digest that stands for what was painted, then its bounds, then
// the part drawn again. Two frames are compared through these alone, so no display is needed.
TEST(ChangedAreasTest, AreTheRectanglesOfWhatShowedOrHidOrTheWholeScreen) {
    const Area screen{{0, 0}, {100, 100}};
    const PaintedMesh ground{1, screen};
    const PaintedMesh dot{2, {{10, 10}, {20, 20}}};
    // Overlaps the dot's old place, so the two join into one rectangle from (10, 10) to (25, 20).
    const PaintedMesh movedDot{3, {{15, 10}, {25, 20}}};
    const PaintedMesh far{4, {{80, 80}, {90, 90}}};
    // Covers 90 * 90 = 8100 of the screen's 10000 units, enough for the whole screen to be drawn
    // instead.
    const PaintedMesh big{5, {{0, 0}, {90, 90}}};
    const PaintedMesh away{6, {{150, 150}, {160, 160}}};
    // A picture drawn again in parts keeps its digest.
    const PaintedMesh picture{7, {{40, 40}, {60, 60}}, {{45, 45}, {50, 50}}};
    // Has the same digest and bounds but no redrawn part. Going from one to the other shows that a
    // redrawn part counts in the frame that carries it, and leaves nothing to draw in the frame
    // after.
    const PaintedMesh stillPicture{7, picture.bounds};
    // What a box paints opaque hides what changes under it while it stands still.
    const PaintedMesh box{
        .digest = 8, .bounds = {{16, 0}, {100, 50}}, .opaque = {Area{{18, 0}, {100, 50}}}};
    // A new digest with the same bounds and opaque part: a box that changed itself can't be relied
    // on to hide what moved beneath it.
    PaintedMesh changedBox = box;
    changedBox.digest = 9;
    // The lists run from the lowest mesh to the topmost, so a box hides only what comes before it.
    // The expected areas are compared in order too: what showed comes ahead of what hid, as in the
    // case of far and dot.
    struct Case {
        const char* what;
        std::vector<PaintedMesh> before;
        std::vector<PaintedMesh> now;
        std::vector<Area> changed;
    };
    // In the cases with the box, the dot's two places join to x from 10 to 25. The opaque part
    // starts at 18, not at the bounds' 16, so 10 to 18 is left to draw. With the dot above the box
    // nothing is cut off, and when the box changes too, its bounds join in and the area reaches
    // from 10 to 100.
    const Case cases[] = {
        {"nothing", {ground, dot}, {ground, dot}, {}},
        {"shown", {ground}, {ground, dot}, {dot.bounds}},
        {"hidden", {ground, dot, far}, {ground, far}, {dot.bounds}},
        {"moved, so both places join", {ground, dot}, {ground, movedDot}, {{{10, 10}, {25, 20}}}},
        {"apart", {ground, dot}, {ground, far}, {far.bounds, dot.bounds}},
        {"reordered", {ground, dot, far}, {ground, far, dot}, {screen}},
        {"mostly changed", {ground}, {ground, big}, {screen}},
        {"off the screen", {ground}, {ground, away}, {}},
        {"a twin of one shown", {ground, dot}, {ground, dot, dot}, {dot.bounds}},
        {"a picture's part drawn again",
         {ground, stillPicture},
         {ground, picture},
         {picture.redrawn}},
        {"the same part in the next frame too",
         {ground, picture},
         {ground, picture},
         {picture.redrawn}},
        {"a picture that stood still", {ground, picture}, {ground, stillPicture}, {}},
        {"moved under a box that stood still",
         {ground, dot, box},
         {ground, movedDot, box},
         {{{10, 10}, {18, 20}}}},
        {"hidden under it", {ground, dot, box}, {ground, box}, {{{10, 10}, {18, 20}}}},
        {"moved over it", {ground, box, dot}, {ground, box, movedDot}, {{{10, 10}, {25, 20}}}},
        {"moved under it as it changed",
         {ground, dot, box},
         {ground, movedDot, changedBox},
         {{{10, 0}, {100, 50}}}},
    };
    for (const Case& it : cases) {
        EXPECT_EQ(ChangedAreas(it.before, it.now, screen), it.changed) << it.what;
    }

    // Badges that bob on a page of cards stay apart, up to a point.
    const auto badges = [](int count, int stamp) {
        std::vector<PaintedMesh> meshes;
        for (int i = 0; i < count; ++i) {
            // Lays the badges out ten to a row, 10 units apart and 2 wide: number 11 has its
            // corner at (10, 10). The gaps of 8 units keep neighbours from touching.
            const Vec2 corner(float(i % 10 * 10), float(i / 10 * 10));
            meshes.push_back({std::uint64_t(stamp + i), {corner, corner + Vec2(2)}});
        }
        return meshes;
    };
    // The stamps give the two frames digests with none in common (100 to 111 against 200 to 211),
    // so every badge counts as changed in place. Twelve rectangles are kept apart; forty give way
    // to the whole screen, although they cover only 160 of its 10000 units.
    EXPECT_EQ(ChangedAreas(badges(12, 100), badges(12, 200), screen).size(), 12);
    EXPECT_EQ(ChangedAreas(badges(40, 100), badges(40, 200), screen), std::vector<Area>{screen});

    // A label that bobs beside a breathing hero is drawn again on its own, not with the
    // rectangle around both.
    const Area window{{0, 0}, {1280, 720}};
    // The hero and the label touch at x = 480. One rectangle around both would be 520 * 280 =
    // 145600 units, while the two apart come to 89600 + 5000 = 94600, so touching alone must not
    // join them.
    const PaintedMesh hero{20, {{480, 220}, {800, 500}}};
    const PaintedMesh label{21, {{280, 240}, {480, 265}}};
    const std::vector<PaintedMesh> before{{1, window}, hero, label};
    const std::vector<PaintedMesh> now{{1, window}, {22, hero.bounds}, {23, label.bounds}};
    EXPECT_EQ(ChangedAreas(before, now, window), (std::vector<Area>{hero.bounds, label.bounds}));
}

// The answer has three forms: no value when the frames differ by more than a small turn, an empty
// list when nothing changed, and otherwise one sweep for each mesh that turned.
TEST(SweepsBetweenTest, AreFoundOnlyWhereRaysDidNothingButTurnALittle) {
    const Area screen{{0, 0}, {100, 100}};
    // With 36 sides, 360 / 36 gives 10 degrees for each. Turns of 0.2, 0.5 and 1 degree are
    // accepted below, and one of 5 degrees, half of that angle, is refused.
    const PaintedMesh::Turn turn{.focus = {50, 50}, .degrees = 10, .sides = 36, .still = 9};
    const auto turned = [&](float degrees, std::uint64_t still = 9) {
        PaintedMesh::Turn it = turn;
        it.degrees = degrees;
        it.still = still;
        // The digest takes in both the angle and the rest of the look: 10 degrees give 1009, 10.5
        // give 1059, and 10.5 in other colours give 1058. The separate still value is what tells a
        // pure turn from a change of colours.
        return PaintedMesh{std::uint64_t(degrees * 100) + still, screen, {}, it};
    };
    const PaintedMesh rays = turned(10);
    const PaintedMesh dot{2, {{10, 10}, {20, 20}}};
    struct Case {
        const char* what;
        std::vector<PaintedMesh> before;
        std::vector<PaintedMesh> now;
        // Angles the rays are swept to. They carry on from the old angle and may pass 360: from
        // 359.9 to 0.1 is a step of 0.2 forward, so 360.1 is expected and not a sweep almost all
        // the way back.
        std::optional<std::vector<float>> to;
    };
    const Case cases[] = {
        {"nothing", {rays, dot}, {rays, dot}, std::vector<float>{}},
        {"a little", {rays, dot}, {turned(10.5F), dot}, std::vector<float>{10.5F}},
        {"back", {rays}, {turned(9)}, std::vector<float>{9}},
        {"past a full turn", {turned(359.9F)}, {turned(0.1F)}, std::vector<float>{360.1F}},
        {"by half a ray's angle or more", {rays}, {turned(15)}, std::nullopt},
        {"into other colours", {rays}, {turned(10.5F, 8)}, std::nullopt},
        {"and a box changed",
         {rays, dot},
         {turned(10.5F), PaintedMesh{3, dot.bounds}},
         std::nullopt},
        {"and a box showed", {rays}, {turned(10.5F), dot}, std::nullopt},
        {"a mesh that does not turn", {dot}, {PaintedMesh{3, dot.bounds}}, std::nullopt},
    };
    for (const Case& it : cases) {
        const std::optional<std::vector<Sweep>> sweeps = SweepsBetween(it.before, it.now);
        ASSERT_EQ(sweeps.has_value(), it.to.has_value()) << it.what;
        if (sweeps) {
            ASSERT_EQ(sweeps->size(), it.to->size()) << it.what;
            for (size_t i = 0; i < sweeps->size(); ++i) {
                EXPECT_NEAR((*sweeps)[i].toDegrees, (*it.to)[i], 0.001F) << it.what;
                // The sweep keeps the turn of the frame before as its start. Using the same index
                // for both lists works because the rays come first in each case that yields a
                // sweep.
                EXPECT_EQ((*sweeps)[i].turn, *it.before[i].turn) << it.what;
            }
        }
    }
}

namespace {

// The parameter tells whether a backdrop with turning rays lies under the scene. With one,
// something may change at each step even when the test moved nothing, so checks that nothing was
// drawn have to allow for it.
class ChangesTest : public DrawingTest, public testing::WithParamInterface<bool> {
protected:
    /// The software rasteriser rounds some blocks of pixels its own way, depending on what else
    /// the frame draws there; anything left out or left over differs by far more.
    static constexpr int kRounding = 2;

    static int LargestDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
        int largest = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            // The bytes are widened to int before they are subtracted, so 10 - 250 gives -240 and
            // not a wrapped value.
            largest = std::max(largest, std::abs(a[i] - b[i]));
        }
        // Pictures of different sizes count as differing by 255, the most a byte can, so a missing
        // or cut picture fails the comparison and doesn't pass on the part both have.
        return a.size() == b.size() ? largest : 255;
    }

    /// What the screen holds; a whole frame is drawn first when asked.
    std::vector<std::uint8_t> Shown(bool whole) {
        // A whole frame replaces what partial drawing left on the screen. Read the partial result
        // first and ask for the whole one after it.
        Ui::DrawChanges(whole);
        return gl::ReadPixels(Screen::Size()).bytes;
    }
};

}  // namespace

// One scene is compared after a change made by hand, after the rays have turned by themselves, and
// against a frame drawn in one go by Ui::Draw().
TEST_P(ChangesTest, DrawingWhatChangedLeavesTheWholeFramesPicture) {
    const bool hasBackdrop = GetParam();
    LoadCanvas(std::string(hasBackdrop ? "Back: {Backdrop: {center: '#603090', middle: "
                                         "'#402070', edge: '#201040'}}, "
                                       : "") +
               R"(Dot: {Rect: {at: [-300, 0], size: 100}, Box: {color: '#ff8000', radius: 30}},
        Bar: {Rect: {at: [300, 200], size: [400, 80]}, Box: {color: '#40c0ff'}},
        Word: {Rect: {at: [0, -200], size: [600, 120]}, Label: {text: STILL, size: 80}})");
    Shown(true);
    // No step has passed since the whole frame, so even the backdrop's rays stand where they were
    // and both runs expect false.
    EXPECT_FALSE(Ui::DrawChanges(false)) << "nothing changed";

    The<Label>("Word")->SetText("MOVED");
    Named("Dot")->SetLocalPosition(Named("Dot")->LocalPosition() + Vec3(50, 40, 0));
    Step();
    EXPECT_TRUE(Ui::DrawChanges(false));
    const std::vector<std::uint8_t> changed = gl::ReadPixels(Screen::Size()).bytes;
    EXPECT_LE(LargestDifference(changed, Shown(true)), kRounding)
        << "after a label and a box changed";

    // The rays turn on their own, under everything else.
    Step(600);
    const std::vector<std::uint8_t> turned = Shown(false);
    EXPECT_LE(LargestDifference(turned, Shown(true)), kRounding) << "after ten seconds";
    // Drawn as one layer, every mesh blended over those under it.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Ui::Draw();
    EXPECT_LE(LargestDifference(turned, gl::ReadPixels(Screen::Size()).bytes), kRounding)
        << "against a frame drawn all at once";
}

// The rays turn 6 degrees a second, so 30 steps of a sixtieth of a second turn them by 3 degrees,
// a tenth at a time. Each frame draws on top of the last, so slivers left out or drawn wrongly
// would add up before the comparison.
TEST_F(DrawingTest, RaysThatTurnALittleAreDrawnAgainOnlyWhereTheirSidesPassed) {
    LoadCanvas(R"(Back: {Backdrop: {center: '#603090', middle: '#402070', edge: '#201040',
                                     rays: 0.3, degreesPerSecond: 6}},
        Bar: {Rect: {at: [300, 200], size: [400, 80]}, Box: {color: '#40c0ff', radius: 20}})");
    Ui::DrawChanges(true);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        Ui::DrawChanges(false);
    }
    const std::vector<std::uint8_t> turned = gl::ReadPixels(Screen::Size()).bytes;
    Ui::DrawChanges(true);
    const Picture whole = gl::ReadPixels(Screen::Size());
    int largest = 0;
    for (size_t i = 0; i < turned.size(); ++i) {
        largest = std::max(largest, std::abs(turned[i] - whole.bytes[i]));
    }
    // Within a ray the shades drift by less than a step as it turns; a ray's side left where it
    // was would differ by far more.
    EXPECT_LE(largest, 2) << "after half a second of turning";
    // A difference of exactly zero would mean the frames were drawn whole, and the test would then
    // say nothing about drawing only where the sides passed.
    EXPECT_GT(largest, 0) << "drawn whole, not in slivers";

    // What a turn leaves alone keeps whatever the screen held.
    glClearColor(0, 1, 0, 1);
    // Paints over the screen without the interface knowing. Pixels still pure green after the next
    // partial drawing are those it left alone; they must be more than nine tenths, 1866240 of
    // 2073600.
    glClear(GL_COLOR_BUFFER_BIT);
    Step();
    EXPECT_TRUE(Ui::DrawChanges(false));
    const Picture swept = gl::ReadPixels(Screen::Size());
    int kept = 0;
    for (int y = 0; y < Screen::Size().y; ++y) {
        for (int x = 0; x < Screen::Size().x; ++x) {
            kept += swept.At(x, y) == glm::ivec4(0, 255, 0, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(kept, Screen::Size().x * Screen::Size().y * 9 / 10);
}

// The ball's three moves are drawn one over another and compared only at the end, when it has gone
// from (1.5, 0, 0) to (1.2, -1.1, 0.2). A trace left at any place on the way would still be there.
TEST_P(ChangesTest, AModelThatMovesIsDrawnAgainOnlyWhereItWasAndIs) {
    Content::AddFile("test/ball", "{asset: Model, shapes: [{sphere: 1, color: '#ff4000'}]}");
    LoadCanvas(std::string(GetParam() ? "Back: {Backdrop: {}}, " : "") +
               R"(View: {Rect: {size: [900, 600]}, ModelView: {lookAt: 0, height: 6}, children: {
            Still: {position: [-1.5, 0, 0], MeshRenderer: {model: test/ball}},
            Moving: {position: [1.5, 0, 0], MeshRenderer: {model: test/ball}}}},
        Over: {Rect: {at: [150, 0], size: [300, 80]}, Box: {color: '#40c0ff', radius: 20}})");
    Shown(true);
    Step();
    // The rays of a backdrop turn on their own.
    EXPECT_EQ(Ui::DrawChanges(false), GetParam()) << "nothing moved";

    for (const Vec3& step : {Vec3(0, 0.4F, 0), Vec3(-0.3F, 0, 0.2F), Vec3(0, -1.5F, 0)}) {
        Named("Moving")->SetPosition(Named("Moving")->Position() + step);
        Step();
        Ui::DrawChanges(false);
    }
    const std::vector<std::uint8_t> changed = gl::ReadPixels(Screen::Size()).bytes;
    // A view made anew draws its whole picture.
    Named("View")->Get<ModelView>()->DestroyComponent();
    Step();
    // The new view must get the same lookAt and height as the one in the canvas text, or the two
    // pictures would differ for that reason alone.
    Named("View")->Add<ModelView>()->lookAt = Vec3(0);
    Named("View")->Get<ModelView>()->height = 6;
    Step();
    EXPECT_LE(LargestDifference(changed, Shown(true)), kRounding);
}

// The cover, 1000 by 700, reaches past the 900 by 600 view on all sides. The move beneath it must
// cost no drawing, yet must not be forgotten: the ball has to stand in its new place when the
// cover goes.
TEST_P(ChangesTest, AModelUnderAnOpaqueBoxIsLeftAsItIsUntilItShows) {
    Content::AddFile("test/ball", "{asset: Model, shapes: [{sphere: 1, color: '#ff4000'}]}");
    LoadCanvas(std::string(GetParam() ? "Back: {Backdrop: {}}, " : "") +
               R"(View: {Rect: {size: [900, 600]}, ModelView: {lookAt: 0, height: 6}, children: {
            Moving: {position: [0, 0, 0], MeshRenderer: {model: test/ball}}}},
        Cover: {Rect: {size: [1000, 700]}, Box: {color: '#40c0ff'}})");
    Shown(true);
    Step(2);
    Ui::DrawChanges(false);
    const std::vector<std::uint8_t> covered = Shown(false);
    Named("Moving")->SetPosition(Vec3(0.8F, 0.5F, 0));
    Step();
    // DrawChanges() stands first so that it runs with either parameter; the other way round, the
    // run with a backdrop would skip the drawing that the next line checks. Its answer counts only
    // without a backdrop.
    EXPECT_FALSE(Ui::DrawChanges(false) && !GetParam()) << "drawn under the box";
    EXPECT_LE(LargestDifference(covered, gl::ReadPixels(Screen::Size()).bytes), kRounding);

    Named("Cover")->SetActive(false);
    Step();
    Ui::DrawChanges(false);
    const std::vector<std::uint8_t> shown = gl::ReadPixels(Screen::Size()).bytes;
    EXPECT_LE(LargestDifference(shown, Shown(true)), kRounding) << "once the box is gone";
}

// Two balls move in the same frame, near, across or behind each other, with a third standing still
// among them. Pieces drawn for one ball have to show the others rightly wherever their rectangles
// overlap.
TEST_P(ChangesTest, PartsThatMoveInOneFrameAreEachDrawnAgainWhereTheyWereAndAre) {
    Content::AddFile("test/ball", "{asset: Model, shapes: [{sphere: 1, color: '#ff4000'}]}");
    LoadCanvas(std::string(GetParam() ? "Back: {Backdrop: {}}, " : "") +
               R"(View: {Rect: {size: [900, 600]}, ModelView: {lookAt: 0, height: 6}, children: {
            Left: {MeshRenderer: {model: test/ball}},
            Still: {position: [0, -1, 0.5], MeshRenderer: {model: test/ball}},
            Right: {MeshRenderer: {model: test/ball}}}},
        Over: {Rect: {at: [0, -150], size: [500, 60]}, Box: {color: '#40c0ff', radius: 20}})");
    struct Move {
        Vec3 from;
        Vec3 to;
    };
    struct Case {
        const char* what;
        Move left;
        Move right;
    };
    // Whichever part comes first, what the other's box holds beyond it is drawn in pieces.
    const Case cases[] = {
        {"apart, the still one between them",
         {{-3, 0, 0}, {-3.2F, 0.3F, 0}},
         {{3, 0, 0}, {3.3F, -0.2F, 0}}},
        {"across each other, one along and one up",
         {{-3, 0.5F, 1}, {2, 0.5F, 1}},
         {{0.5F, 2, -1}, {0.5F, -2, -1}}},
        {"across each other, one up and one along",
         {{-0.5F, 2, -1}, {-0.5F, -2, -1}},
         {{3, -0.5F, 1}, {-2, -0.5F, 1}}},
        {"one behind the other",
         {{0, 0, 1.5F}, {0.3F, 0.2F, 1.5F}},
         {{0.2F, 0.1F, -1.5F}, {-0.1F, 0.1F, -1.5F}}},
    };
    // Each case starts with a whole frame at the first positions, so that what an earlier case
    // left behind can't affect it. Only the move from there to the second positions is drawn in
    // part.
    for (const Case& it : cases) {
        Named("Left")->SetLocalPosition(it.left.from);
        Named("Right")->SetLocalPosition(it.right.from);
        Step();
        Shown(true);
        Named("Left")->SetLocalPosition(it.left.to);
        Named("Right")->SetLocalPosition(it.right.to);
        Step();
        EXPECT_TRUE(Ui::DrawChanges(false)) << it.what;
        const std::vector<std::uint8_t> changed = gl::ReadPixels(Screen::Size()).bytes;
        EXPECT_LE(LargestDifference(changed, Shown(true)), kRounding) << it.what;
    }
}

// Runs each TEST_P of ChangesTest twice, first without the backdrop and then with it.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutBackdrop, ChangesTest, testing::Bool());

namespace {
// Borrows the helpers of ChangesTest for a test that runs once, through TEST_F. No parameter is
// set there, so GetParam() must not be called.
class SlightMovesTest : public ChangesTest {};
}  // namespace

// The distance is counted from where the part was last drawn, not from the frame before. Otherwise
// a slow drift would never add up to a pixel and the picture would fall further and further
// behind.
TEST_F(SlightMovesTest, APartThatMovedLessThanAPixelIsLeftWhereItWasDrawnUntilItHas) {
    Content::AddFile("test/ball", "{asset: Model, shapes: [{sphere: 1, color: '#ff4000'}]}");
    LoadCanvas(R"(View: {Rect: {size: [900, 600]}, ModelView: {lookAt: 0, height: 6}, children: {
            Still: {position: [-1.5, 0, 0], MeshRenderer: {model: test/ball}},
            Moving: {position: [1.5, 0, 0], MeshRenderer: {model: test/ball}}}})");
    Shown(true);
    Step();
    ASSERT_FALSE(Ui::DrawChanges(false)) << "nothing moved";
    const std::vector<std::uint8_t> drawn = gl::ReadPixels(Screen::Size()).bytes;

    // The view's six metres are its 600 units high.
    const float pixel = 6.0F / (600 * Canvas::ScaleFactor());
    // Turns pixels of the screen into metres in the view. With a scale factor of 1, a pixel is 6 /
    // 600 = 0.01 metres.
    const auto nudge = [&](float pixels) {
        Named("Moving")->SetPosition(Named("Moving")->Position() + Vec3(pixels * pixel, 0, 0));
        Step();
        return Ui::DrawChanges(false);
    };
    // Three nudges add up to 0.9 pixels, still under one. The fourth, after the comparison, makes
    // 1.2 and must be drawn.
    for (int step = 0; step < 3; ++step) {
        EXPECT_FALSE(nudge(0.3F)) << "a nudge of 0.3 pixels, " << step + 1 << " times";
    }
    EXPECT_EQ(LargestDifference(drawn, gl::ReadPixels(Screen::Size()).bytes), 0);
    // A pixel from where it was drawn, its picture is made where it is.
    EXPECT_TRUE(nudge(0.3F));
    std::vector<std::uint8_t> moved = gl::ReadPixels(Screen::Size()).bytes;
    EXPECT_LE(LargestDifference(moved, Shown(true)), kRounding);
    // Guards against a comparison that passes because nothing moved: the edges must differ by more
    // than 16, far above the rounding allowed.
    EXPECT_GT(LargestDifference(drawn, moved), 8 * kRounding) << "its edges moved";

    EXPECT_TRUE(nudge(20)) << "a part that jumps is drawn at once";
    moved = gl::ReadPixels(Screen::Size()).bytes;
    EXPECT_LE(LargestDifference(moved, Shown(true)), kRounding);
}

// Whatever lies under what a rounded box calls opaque does not show through it.
TEST_F(DrawingTest, WhatABoxPaintsOpaqueHidesWhatIsUnderIt) {
    const Color ink = Color::Hex(0x202020);
    const Color teal = Color::Hex(0x20a0a0);
    struct Case {
        const char* what;
        Vec2 size;
        BoxStyle style;
        Color top;
        Color bottom;
        /// The least share of the box that is found opaque.
        float opaqueShare;
    };
    const Case cases[] = {
        {"a wide box with every trim and a gradient",
         {300, 140},
         {.radius = 26, .border = 5, .borderColor = ink, .light = 4, .lip = 8, .shadow = 5},
         teal,
         Theme::Deepen(teal),
         0.8F},
        {"a disc with a border",
         {160, 160},
         {.radius = 80, .border = 4, .borderColor = ink},
         teal,
         teal,
         0.4F},
        {"a large pill", {300, 60}, {.radius = 30, .border = 2}, teal, teal, 0.5F},
        {"a pill too small to be worth noting",
         {60, 16},
         {.radius = 8, .border = 2},
         teal,
         teal,
         0},
        {"a see-through box",
         {200, 100},
         {.radius = 20},
         teal.WithAlpha(0.5F),
         teal.WithAlpha(0.5F),
         0},
        {"a hollow ring", {160, 160}, {.radius = 80, .border = 6, .hollow = true}, teal, teal, 0},
    };
    const Area screen{Vec2(0), Vec2(Screen::Size())};
    Painter painter;
    for (const Case& it : cases) {
        SCOPED_TRACE(it.what);
        // The mesh is built here by hand, outside a frame of the interface, so the atlas has to be
        // told that a new collection begins.
        Atlas::Shared().StartCollection();
        UiMesh mesh;
        // The corner lies at fractions of a pixel, so the box's edges cover some pixels only in
        // part. Such pixels must stay out of the areas called opaque.
        const Area place{Vec2(100.4F, 200.7F), Vec2(100.4F, 200.7F) + it.size};
        Shapes::AddBox(mesh, place, it.style, it.top, it.bottom);
        painter.Clear();
        painter.Add(mesh, {.clip = screen});
        const std::array<Area, 2> opaque = painter.Painted().at(0).opaque;
        std::vector<Picture> shown;
        // The same box is drawn over black and then over white. Where it is opaque both pictures
        // agree, and where the ground shows through they differ.
        for (const float under : {0.0F, 1.0F}) {
            gl::BindScreen(Screen::Size());
            glClearColor(under, under, under, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            painter.Draw(Screen::Size());
            shown.push_back(gl::ReadPixels(Screen::Size()));
        }
        int inside = 0;
        int through = 0;
        for (int y = 0; y < Screen::Size().y; ++y) {
            for (int x = 0; x < Screen::Size().x; ++x) {
                // A pixel is judged by its middle, so one counts as inside when the area holds
                // that point.
                const Vec2 middle(float(x) + 0.5F, float(y) + 0.5F);
                const bool isOpaque = std::ranges::any_of(
                    opaque, [&](const Area& area) { return area.Contains(middle); });
                inside += isOpaque ? 1 : 0;
                // The rasteriser rounds a pixel its own way now and then; what shows through
                // a half covered pixel differs by far more.
                const glm::ivec4 apart = glm::abs(shown[0].At(x, y) - shown[1].At(x, y));
                through += isOpaque && std::max({apart.r, apart.g, apart.b, apart.a}) > 2 ? 1 : 0;
            }
        }
        EXPECT_EQ(through, 0);
        // Keeps the check above from passing merely because hardly anything is called opaque: for
        // the wide box at least 0.8 * 300 * 140 = 33600 pixels must be.
        EXPECT_GE(float(inside), it.opaqueShare * it.size.x * it.size.y);
        if (it.opaqueShare == 0) {
            EXPECT_EQ(inside, 0);
        }
    }
}

namespace {
// Set apart from ChangesTest for the same reason as SlightMovesTest: it runs once, with no
// parameter to ask for.
class TurnsTest : public ChangesTest {};
}  // namespace

// Twelve rays repeat every 360 / 12 = 30 degrees, so after one such turn the pictures already made
// can serve again. That holds only while the panel below and the card above look as they did when
// the pictures were made.
TEST_F(TurnsTest, AGlowThatTurnsIsLaidBackFromKeptPicturesOnlyWhileAllElseThereIsTheSame) {
    // As the glows behind rewards: rays over a glass panel, a box over their middle, all over a
    // backdrop that stands still here.
    LoadCanvas(R"(Back: {Backdrop: {degreesPerSecond: 0}},
        Panel: {Rect: {size: [1400, 700]}, Box: {color: '#6080ff80', radius: 40}},
        Glow: {Rect: {size: 380}, Image: {sprite: icons/rays, rays: 12, rayDegrees: 16,
                                          color: '#ffff008c'}},
        Card: {Rect: {size: [248, 268]}, Box: {color: '#3040a0', radius: 26, border: 5}})");
    // Turned a little off whole degrees, which the rays' steps take out.
    constexpr float kOff = 0.3F;
    const auto turnTo = [&](int degrees) {
        Named("Glow")->SetLocalRotation(
            glm::angleAxis(glm::radians(kOff - float(degrees)), Vec3(0, 0, 1)));
        Step();
        return Shown(false);
    };
    Shown(true);
    // Starts with an empty entry for 0 degrees, so that an index is the number of degrees turned.
    std::vector<std::vector<std::uint8_t>> firstTurn{{}};
    for (int degrees = 1; degrees <= 30; ++degrees) {
        firstTurn.push_back(turnTo(degrees));
    }
    // The angle between the rays on, the same pictures again.
    for (int degrees = 31; degrees <= 45; ++degrees) {
        // 31 degrees is compared with the picture of 1 degree, and 45 with that of 15.
        EXPECT_LE(LargestDifference(turnTo(degrees), firstTurn[size_t(degrees - 30)]), kRounding)
            << degrees << " degrees";
    }
    // What lies under or over the glow changes, and it goes on through steps seen before.
    const auto drawnRight = [&](int degrees) {
        // The picture is taken before the whole frame is drawn at the same angle, which would
        // otherwise replace what is being checked.
        const std::vector<std::uint8_t> changed = turnTo(degrees);
        return LargestDifference(changed, Shown(true));
    };
    The<Box>("Panel")->color = Color::Hex(0x60ff8080);
    // The frame in which the panel changes is passed over. At 47 degrees only the glow moves, and
    // its step was seen at 17 degrees over the old panel, so a picture kept from then would show
    // the wrong colour.
    turnTo(46);
    EXPECT_LE(drawnRight(47), kRounding) << "after the panel changed";
    Named("Card")->SetLocalPosition(Vec3(20, 0, 0));
    turnTo(48);
    EXPECT_LE(drawnRight(49), kRounding) << "after the card moved";
}

// One picture is drawn as a full quad and the other as a mesh around its rays, side by side at the
// same angle. Equal pixels mean that the mesh cuts off nothing visible.
TEST_F(DrawingTest, APictureOfRaysIsDrawnOnlyWhereItsRaysAreWithTheSamePixels) {
    // The picture as the glows behind rewards show it, over a box, both ways at once.
    LoadCanvas(R"(Under: {Rect: {size: [1600, 600]}, Box: {color: '#3040a0'}},
        Whole: {Rect: {at: [-400, 0], size: [380, 380]},
                Image: {sprite: icons/rays, color: '#ffff008c'}},
        Rays: {Rect: {at: [400, 0], size: [380, 380]},
               Image: {sprite: icons/rays, rays: 12, rayDegrees: 16, color: '#ffff008c'}})");
    // The two middles stand at -400 and 400 units, so a pixel of the left picture has its
    // counterpart 800 units, scaled to pixels, further right.
    const int apart = int(800 * Canvas::ScaleFactor());
    const int side = int(400 * Canvas::ScaleFactor());
    const glm::ivec2 middle = Screen::Size() / 2;
    // Upright, the whole quad is put on pixel rows as a picture at rest is, and the rays are not.
    // The rays turn in whole degrees.
    const std::pair<float, float> turns[] = {{7, 7}, {23, 23.4F}, {41, 41}, {91, 90.6F}};
    // Where the two angles differ, the second checks the rounding to whole degrees: 23.4 becomes
    // 23 and 90.6 becomes 91, the angles the full quad is given.
    for (const auto& [degrees, raysDegrees] : turns) {
        Named("Whole")->SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
        Named("Rays")->SetLocalRotation(glm::angleAxis(glm::radians(raysDegrees), Vec3(0, 0, 1)));
        Step();
        Draw();
        int largest = 0;
        int lit = 0;
        for (int y = middle.y - side / 2; y < middle.y + side / 2; ++y) {
            for (int x = middle.x - apart / 2 - side / 2; x < middle.x - apart / 2 + side / 2;
                 ++x) {
                const glm::ivec4 whole = picture.At(x, y);
                const glm::ivec4 apartOf = glm::abs(whole - picture.At(x + apart, y));
                largest = std::max({largest, apartOf.r, apartOf.g, apartOf.b, apartOf.a});
                // Tells rays from the box behind them by their red: the box has 0x30, and full
                // yellow at alpha 0x8c over it gives about 0xa1, so 0x60 lies between the two.
                lit += whole.r > 0x60 ? 1 : 0;
            }
        }
        EXPECT_LE(largest, 1) << "turned by " << degrees << " degrees";
        // Without this, two pictures that showed no rays at all would also count as equal. A
        // twentieth of the square must be lit, 8000 pixels when it is 400 wide.
        EXPECT_GT(lit, side * side / 20) << "the rays show";
    }
    // Its mesh is a small part of the quad's.
    UiMesh mesh;
    // This mesh is made by hand, so it is given the canvas's scale before the image builds into
    // it.
    mesh.pixelScale = Canvas::ScaleFactor();
    The<Image>("Rays")->BuildMesh(mesh, {Vec2(-190), Vec2(190)});
    // Comes to 49 vertices: four for each of the twelve rays, and one more.
    EXPECT_EQ(mesh.vertices.size(), size_t(1 + 12 * 4));
}
