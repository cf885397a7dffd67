/*
 * Loads, resizes and outlines pictures in memory, pixel by pixel. Sums are done in floats on the 0
 * to 255 scale and packed back into bytes on every write. Loading multiplies colours by alpha, and
 * the filter and the blends rely on that to treat all four channels alike. Resizing and outlining
 * build a new bitmap and leave their source untouched, while blending writes in place.
 */
#include "engine/ui/paint/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

glm::vec4 Unpack(Bitmap::Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

// The cast truncates, so adding a half first rounds to the nearest: 99.6 becomes 100.1 and is
// stored as 100.
Bitmap::Pixel Pack(glm::vec4 value) {
    const glm::vec4 rounded = glm::clamp(value + 0.5F, 0.0F, 255.0F);
    return {uint8_t(rounded.r), uint8_t(rounded.g), uint8_t(rounded.b), uint8_t(rounded.a)};
}

/// Resamples the rows with a tent filter and writes them as columns, so that two passes resize
/// both ways and end upright.
Bitmap ResampleTransposed(const Bitmap& source, int length) {
    Bitmap result(source.height, length);
    const float step = float(source.width) / length;
    // Shrinking 100 pixels to 25 gives a step of 4 and a reach of 3.2, so the first column,
    // centred on 1.5, weighs source pixels 0 to 4. When growing, the reach stays at 1, since a
    // much shorter one could miss every source pixel.
    const float reach = std::max(1.0F, step * 0.8F);
    for (int x = 0; x < length; x++) {
        const float centre = (x + 0.5F) * step - 0.5F;
        const int first = std::max(0, int(std::ceil(centre - reach)));
        const int last = std::min(source.width - 1, int(centre + reach));
        for (int y = 0; y < source.height; y++) {
            glm::vec4 sum(0);
            float total = 0;
            for (int i = first; i <= last; i++) {
                const float weight = std::max(0.0F, reach - std::abs(i - centre));
                sum += Unpack(source.At(i, y)) * weight;
                total += weight;
            }
            // Dividing by the weights really used keeps borders at full strength, where part of
            // the tent falls outside the picture.
            result.At(y, x) = Pack(sum / total);
        }
    }
    return result;
}

/// Marks a disc around a pixel of the picture's edge.
void StampDisc(std::vector<float>& rim, int rimWidth, glm::ivec2 centre, int reach, float radius) {
    for (int dy = -reach; dy <= reach; dy++) {
        for (int dx = -reach; dx <= reach; dx++) {
            // With a radius of 2.5, coverage is 1 at distance 1 and 0.5 at distance 2. Past the
            // radius it is negative, and the maximum below ignores it.
            const float coverage = std::min(1.0F, radius - std::sqrt(float(dx * dx + dy * dy)));
            float& cell = rim[size_t(centre.y + dy) * rimWidth + centre.x + dx];
            cell = std::max(cell, coverage);
        }
    }
}

bool IsSurrounded(const Bitmap& bitmap, int x, int y) {
    const auto solid = [&](int u, int v) {
        return u >= 0 && v >= 0 && u < bitmap.width && v < bitmap.height && bitmap.At(u, v).a > 250;
    };
    return solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
}

}  // namespace

Bitmap Bitmap::FromSvg(const std::filesystem::path& file, int size) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream, size, size) : nullptr,
                          SDL_FreeSurface);
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    if (stream) {
        SDL_RWclose(stream);
    }
    if (!surface) {
        throw std::runtime_error("cannot read " + file.string() + ": " + SDL_GetError());
    }
    Bitmap result(surface->w, surface->h);
    for (int y = 0; y < result.height; y++) {
        // Rows are stepped by pitch, as SDL may pad them beyond the width.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<uint8_t*>(surface->pixels) +
                                                         size_t(y) * surface->pitch);
        for (int x = 0; x < result.width; x++) {
            const glm::vec4 straight = Unpack(row[x]);
            result.At(x, y) = Pack({glm::vec3(straight) * (straight.a / 255), straight.a});
        }
    }
    return result;
}

void Bitmap::Blend(int x, int y, Color color, float coverage) {
    const float alpha = color.a * std::clamp(coverage, 0.0F, 1.0F);
    const glm::vec4 top = glm::vec4(color.r, color.g, color.b, 1) * (alpha * 255);
    At(x, y) = Pack(top + Unpack(At(x, y)) * (1 - alpha));
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    // Without pixels there would be no weights to divide by.
    if (pixels.empty()) {
        return {};
    }
    return ResampleTransposed(ResampleTransposed(*this, newWidth), newHeight);
}

Bitmap Bitmap::Outlined(float thickness, Color color) const {
    // Faint pixels are glow or steam, which an ink rim would turn into a blot.
    constexpr int faint = 40;
    const int margin = int(std::ceil(thickness));
    Bitmap result(width + 2 * margin, height + 2 * margin);
    std::vector<float> rim(result.pixels.size());
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (At(x, y).a > faint) {
                // The discs of solid neighbours cover what an inner pixel's would, so it marks
                // only itself.
                const int reach = IsSurrounded(*this, x, y) ? 0 : margin;
                const float radius = thickness + At(x, y).a / 255.0F;
                StampDisc(rim, result.width, {x + margin, y + margin}, reach, radius);
            }
        }
    }
    for (int y = 0; y < result.height; y++) {
        for (int x = 0; x < result.width; x++) {
            // The rim is blended once, after all discs are merged, so overlaps do not darken it.
            result.Blend(x, y, color, rim[size_t(y) * result.width + x]);
        }
    }
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            Pixel& below = result.At(x + margin, y + margin);
            below = Pack(Unpack(At(x, y)) + Unpack(below) * (1 - At(x, y).a / 255.0F));
        }
    }
    return result;
}
