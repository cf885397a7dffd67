#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

/// A picture in memory: rows from the top, colours premultiplied by their alpha.
struct Bitmap {
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    /// Rasterises an SVG file so that its longer side is `size` pixels. Throws when unreadable.
    static Bitmap FromSvg(const std::filesystem::path& file, int size);

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Lays `color` over one pixel, of which it covers the given share.
    void Blend(int x, int y, Color color, float coverage);

    /// Averages when shrinking and interpolates when growing.
    Bitmap Resized(int newWidth, int newHeight) const;

    /// The picture on a rim of `color`, like a sticker. Grows by ceil(thickness) on every side.
    Bitmap Outlined(float thickness, Color color) const;
};
