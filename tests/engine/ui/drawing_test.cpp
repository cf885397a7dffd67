#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/ui_test.h"

namespace {

class DrawingTest : public UiTest {
protected:
    ~DrawingTest() override { engine.reset(); }

    void Draw() {
        Ui::Draw();
        picture = gl::ReadPixels(Screen::Size());
    }

    /// Red, green and blue, each as 0, 1 (about half) or 2.
    std::string At(int x, int y) const {
        const glm::ivec3 level = (glm::ivec3(picture.At(x, y)) + 64) / 128;
        return Format("{0}{1}{2}", level.r, level.g, level.b);
    }

    Display display{{.size = {1920, 1080}, .offscreen = true}};
    Picture picture;
};

}  // namespace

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
