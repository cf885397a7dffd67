#include "engine/render/kept_targets.h"

#include "engine/content/content.h"
#include "engine/render/display.h"
#include "engine/render/world_painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/model_view.h"
#include "support/ui_test.h"

namespace {

class KeptTargetsTest : public UiTest {
protected:
    KeptTargetsTest() {
        KeptTargets::Clear();
        Content::AddFile("test/red", "{asset: Model, shapes: [{sphere: 1, color: '#ff0000'}]}");
        Content::AddFile("test/blue", "{asset: Model, shapes: [{sphere: 1, color: '#0000ff'}]}");
    }
    ~KeptTargetsTest() override {
        KeptTargets::Clear();
        engine.reset();
    }

    /// A screen whose view shows one ball, drawn once.
    void ShowBall(const std::string& model) {
        LoadObjects(
            "Canvas: {Canvas: {}, children: {View: {Rect: {size: [900, 600]}, ModelView: "
            "{lookAt: 0, height: 6}, children: {Ball: {MeshRenderer: {model: " +
            model + "}}}}}}");
        Step();
        Ui::Draw();
    }

    /// How many of the middle row's pixels are mostly red, and mostly blue.
    std::pair<int, int> RedAndBlue() const {
        const Picture picture = gl::ReadPixels(Screen::Size());
        std::pair<int, int> counts;
        for (int x = 0; x < Screen::Size().x; ++x) {
            const glm::ivec4 pixel = picture.At(x, Screen::Size().y / 2);
            counts.first += pixel.r > 160 && pixel.b < 80 ? 1 : 0;
            counts.second += pixel.b > 160 && pixel.r < 80 ? 1 : 0;
        }
        return counts;
    }

    Display display{{.size = {1920, 1080}, .offscreen = true}};
};

}  // namespace

TEST_F(KeptTargetsTest, TheNextScreensViewOfTheSameSizeTakesThePictureLetGoOfAndDrawsItAnew) {
    ShowBall("test/red");
    const int made = KeptTargets::Made();
    EXPECT_GT(RedAndBlue().first, 0);

    // The next screen's view, built as the scene changes, takes the first one's picture.
    ShowBall("test/blue");
    EXPECT_EQ(KeptTargets::Made(), made);
    const auto [red, blue] = RedAndBlue();
    EXPECT_EQ(red, 0) << "the picture still held the first screen's ball";
    EXPECT_GT(blue, 0);

    // One that nobody takes is freed after the next frame.
    LoadObjects("Nothing: {}");
    Step();
    EXPECT_EQ(KeptTargets::Count(), 1);
    Step(2);
    EXPECT_EQ(KeptTargets::Count(), 0);
}

TEST_F(KeptTargetsTest, APictureMadeAheadWaitsForItsScreenOnlyAsLongAsAsked) {
    const glm::ivec2 size = ModelView::PixelsFor(Vec2(900, 600) * Canvas::ScaleFactor());
    const int made = KeptTargets::Made();

    KeptTargets::KeepAhead(gl::RenderTarget(size, WorldPainter::kSamples), WorldPainter::kSamples,
                           1);
    Run(0.5);
    EXPECT_EQ(KeptTargets::Count(), 1);
    ShowBall("test/blue");
    EXPECT_EQ(KeptTargets::Made(), made) << "the view made its own picture";

    LoadObjects("Nothing: {}");
    KeptTargets::KeepAhead(gl::RenderTarget(size, WorldPainter::kSamples), WorldPainter::kSamples,
                           1);
    Run(1.1);
    EXPECT_EQ(KeptTargets::Count(), 0);
}

TEST_F(KeptTargetsTest, AScenesPicturesAreMadeAheadAtTheSizesItsViewsLastDrew) {
    // Before the scene has shown, only its guessed sizes are known.
    KeptTargets::NoteFor("Results", {64, 64}, WorldPainter::kSamples, true);
    KeptTargets::NoteFor("Results", {96, 64}, WorldPainter::kSamples, true);
    KeptTargets::MakeAheadFor("Results", 1);
    EXPECT_EQ(KeptTargets::Count(), 2);
    KeptTargets::MakeAheadFor("Elsewhere", 1);
    EXPECT_EQ(KeptTargets::Count(), 2);
    KeptTargets::Clear();

    // What a view drew replaces the guesses, and a later guess changes nothing.
    ShowBall("test/red");
    KeptTargets::NoteFor("Test", {64, 64}, WorldPainter::kSamples, true);
    LoadObjects("Nothing: {}");
    Step(3);
    const int made = KeptTargets::Made();
    KeptTargets::MakeAheadFor("Test", 1);
    EXPECT_EQ(KeptTargets::Count(), 1);
    ShowBall("test/blue");
    EXPECT_EQ(KeptTargets::Made(), made + 1) << "the view made its own picture";
}
