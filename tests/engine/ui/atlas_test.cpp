#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/ui/paint/atlas.h"

namespace {

/// A picture's place in the atlas, in whole pixels.
struct Place {
    glm::ivec2 min;
    glm::ivec2 max;
};

Place PlaceOf(const Atlas::Region& region, int side) {
    const glm::ivec2 a = glm::ivec2(glm::round(region.uv.min * float(side)));
    const glm::ivec2 b = glm::ivec2(glm::round(region.uv.max * float(side)));
    return {glm::min(a, b), glm::max(a, b)};
}

// A screen holds many letters and a few larger pictures, of every height: the atlas has to hold
// most of its area (over two thirds) in them before one finds no room, and none may lie over
// another.
TEST(AtlasTest, PicturesOfEveryHeightFillMostOfItWithoutOverlapping) {
    const Display display{{.size = {64, 64}, .offscreen = true}};
    Atlas& atlas = Atlas::Shared();
    const int side = atlas.Texture().Size().x;
    std::uint32_t seed = 1;
    const auto next = [&](int low, int high) {
        seed = seed * 1664525 + 1013904223;
        return low + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(high - low + 1));
    };
    std::vector<Place> places;
    double filled = 0;
    for (int key = 0;; ++key) {
        const bool isLetter = key % 4 != 0;
        const Bitmap bitmap =
            isLetter ? Bitmap(next(6, 40), next(12, 60)) : Bitmap(next(40, 400), next(40, 400));
        const Atlas::Region& region = atlas.Add({Atlas::Kind::Picture, {key}}, bitmap);
        if (atlas.HasOverflowed()) {
            break;
        }
        ASSERT_EQ(region.size, Vec2(bitmap.width, bitmap.height) + 2 * Atlas::kMargin) << key;
        const Place place = PlaceOf(region, side);
        ASSERT_EQ(place.max - place.min, glm::ivec2(region.size)) << key;
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(place.min, glm::ivec2(0))) &&
                    glm::all(glm::lessThanEqual(place.max, glm::ivec2(side))))
            << key;
        places.push_back(place);
        filled += double(region.size.x) * region.size.y;
    }
    for (size_t i = 0; i < places.size(); ++i) {
        for (size_t j = i + 1; j < places.size(); ++j) {
            const glm::ivec2 low = glm::max(places[i].min, places[j].min);
            const glm::ivec2 high = glm::min(places[i].max, places[j].max);
            ASSERT_FALSE(low.x < high.x && low.y < high.y) << i << " and " << j;
        }
    }
    EXPECT_GT(filled / (double(side) * side), 0.7) << places.size() << " pictures";
}

/// The atlas's pixels, read on the device.
std::vector<Bitmap::Pixel> PixelsOf(const gl::Texture& texture) {
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    std::vector<Bitmap::Pixel> pixels(size_t(texture.Size().x) * texture.Size().y);
    glReadPixels(0, 0, texture.Size().x, texture.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frame);
    return pixels;
}

size_t CountShown(const std::vector<Bitmap::Pixel>& pixels) {
    return size_t(std::ranges::count_if(pixels, [](Bitmap::Pixel pixel) { return pixel.a > 0; }));
}

// Forgetting keeps the atlas's texture, so nothing of the forgotten pictures may show through the
// margins or the free room around new ones, and whatever was drawn from them must read as changed.
TEST(AtlasTest, ForgettingLeavesNoPixelOfItsPictures) {
    const Display display{{.size = {64, 64}, .offscreen = true}};
    Atlas& atlas = Atlas::Shared();
    const auto filled = [](int width, int height) {
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, Bitmap::Pixel{200, 100, 50, 255});
        return bitmap;
    };
    for (int key = 0; key < 40; ++key) {
        atlas.Add({Atlas::Kind::Picture, {key}}, filled(300, 250));
    }
    ASSERT_GT(CountShown(PixelsOf(atlas.Texture())), 1'000'000U);
    const std::uint64_t before = atlas.Texture().Stamp();

    // A screen that has painted none of them.
    atlas.StartCollection();
    atlas.MakeRoom();
    EXPECT_EQ(atlas.Find({Atlas::Kind::Picture, {0}}), nullptr);
    EXPECT_NE(atlas.Texture().Stamp(), before);
    EXPECT_EQ(CountShown(PixelsOf(atlas.Texture())), 0U);
    const Atlas::Region& region = atlas.Add({Atlas::Kind::Picture, {1}}, filled(10, 10));
    EXPECT_EQ(region.size, Vec2(10 + 2 * Atlas::kMargin));
    EXPECT_EQ(CountShown(PixelsOf(atlas.Texture())), 100U);
}

// The screen that found the atlas full had painted some pictures already, the one that found no
// room too (often its largest): they are placed again as soon as there is room, not painted again,
// and those of earlier screens are forgotten.
TEST(AtlasTest, WhatTheScreenPaintedIsHeldOnceThereIsRoom) {
    const Display display{{.size = {64, 64}, .offscreen = true}};
    Atlas& atlas = Atlas::Shared();
    const auto picture = [](int key) { return Atlas::Key{Atlas::Kind::Picture, {key}}; };
    for (int key = 0; key < 40; ++key) {
        atlas.Add(picture(key), Bitmap(300, 250));
    }
    atlas.StartCollection();
    atlas.Add(picture(99), Bitmap(30, 40));
    Bitmap large(724, 724);
    for (size_t i = 0; i < large.pixels.size(); ++i) {
        large.pixels[i] = {std::uint8_t(i), std::uint8_t(i >> 8), 7, 255};
    }
    atlas.Add(picture(100), large, Vec2(3, 4));
    ASSERT_TRUE(atlas.HasOverflowed());
    atlas.Add(picture(101), Bitmap(20, 20));

    atlas.MakeRoom();
    EXPECT_FALSE(atlas.HasOverflowed());
    EXPECT_EQ(atlas.Find(picture(0)), nullptr);
    EXPECT_EQ(atlas.Find(picture(101)), nullptr) << "painted after the atlas was full";
    ASSERT_NE(atlas.Find(picture(99)), nullptr);
    EXPECT_EQ(atlas.Find(picture(99))->size, Vec2(32, 42));
    const Atlas::Region* region = atlas.Find(picture(100));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->size, Vec2(724 + 2 * Atlas::kMargin));
    EXPECT_EQ(region->offset, Vec2(3, 4));
    const int side = atlas.Texture().Size().x;
    const Place place = PlaceOf(*region, side);
    const std::vector<Bitmap::Pixel> pixels = PixelsOf(atlas.Texture());
    size_t wrong = 0;
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            const Bitmap::Pixel want = large.At(x, y);
            const Bitmap::Pixel got =
                pixels[size_t(place.min.y + 1 + y) * side + place.min.x + 1 + x];
            wrong += want.r != got.r || want.g != got.g || want.b != got.b || want.a != got.a;
        }
    }
    EXPECT_EQ(wrong, 0U);
    EXPECT_EQ(CountShown(pixels), large.pixels.size()) << "nothing else is left";
}

}  // namespace
