/*
 * Reads, alters and saves pixels held bottom row first.
 */
#include "engine/render/picture.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace {
constexpr int kBytesPerPixel = 4;
}

glm::ivec4 Picture::At(int x, int y) const {
    // In a picture 10 wide, x 3 and y 2 start at byte 92. Keep x below the width, or the index
    // runs on into the next row.
    const size_t first = static_cast<size_t>(y * size.x + x) * kBytesPerPixel;
    return {bytes.at(first), bytes.at(first + 1), bytes.at(first + 2), bytes.at(first + 3)};
}

void Picture::MakeOpaque() {
    // Colours stay as they are, so premultiplied ones look as if laid over black.
    for (size_t alpha = kBytesPerPixel - 1; alpha < bytes.size(); alpha += kBytesPerPixel) {
        bytes[alpha] = UINT8_MAX;
    }
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const int pitch = size.x * kBytesPerPixel;
    std::vector<std::uint8_t> topFirst(bytes.size());
    for (int row = 0; row < size.y; ++row) {
        // PNG rows run from the top, so the rows are reversed here.
        std::copy_n(&bytes[row * pitch], pitch, &topFirst[(size.y - 1 - row) * pitch]);
    }

    // The surface borrows the pixels of topFirst, which is declared first and so outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), size.x, size.y, 32, pitch,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}
