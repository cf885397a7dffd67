#include "engine/ui/paint/atlas.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 8192;
/// The largest that going back and forth between screens grows it to.
constexpr int kLargestSharedSide = 4096;
/// Heights are rounded up to this, so that pictures of nearly one height share a shelf.
constexpr int kShelfStep = 8;

gl::Texture BlankTexture(int side) {
    const Bitmap blank(side, side);
    return gl::Texture({side, side}, gl::PixelFormat::Rgba, blank.pixels.data());
}

}  // namespace

Atlas::Atlas() : side(kFirstSide), texture(BlankTexture(side)) {}

Atlas& Atlas::Shared() {
    static std::unique_ptr<Atlas> atlas;
    static int context = 0;
    if (std::exchange(context, gl::ContextId()) != gl::ContextId()) {
        atlas.reset(new Atlas);
    }
    return *atlas;
}

const Atlas::Region* Atlas::Find(const Key& key) const {
    // Once a picture has found no room, the frame is built again after a reset: painting more
    // pictures for this attempt would be wasted, so they read as empty, as that one did.
    static const Region empty;
    const auto found = regions.find(key);
    if (found == regions.end()) {
        return hasOverflowed ? &empty : nullptr;
    }
    return &found->second;
}

const Atlas::Region& Atlas::Add(const Key& key, const Bitmap& bitmap, Vec2 offset) {
    Region& region = regions[key];
    if (bitmap.pixels.empty()) {
        return region;
    }
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * int(kMargin);
    const auto corner = Allocate(size);
    if (!corner) {
        hasOverflowed = true;
        return region;
    }
    texture.Update(*corner + int(kMargin), {bitmap.width, bitmap.height}, bitmap.pixels.data());
    // A bitmap's first row is its top one, so v runs backwards.
    const Vec2 bottomLeft = Vec2(corner->x, corner->y + size.y) / float(side);
    const Vec2 topRight = Vec2(corner->x + size.x, corner->y) / float(side);
    region = {{bottomLeft, topRight}, size, offset};
    return region;
}

std::optional<glm::ivec2> Atlas::Allocate(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        const bool isSnug = candidate.height >= height && candidate.height <= height + height / 4;
        return isSnug && candidate.used + size.x <= side;
    });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + height > side || size.x > side) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), {y, height});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

void Atlas::Reset() {
    texture = BlankTexture(side);
    regions.clear();
    shelves.clear();
    hasOverflowed = false;
}

void Atlas::MakeRoom() {
    if (++roomsMade > 2 && side < kLargestSharedSide) {
        Grow();
        return;
    }
    Reset();
}

void Atlas::Grow() {
    GLint deviceLimit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &deviceLimit);
    side = std::min({side * 2, kLargestSide, deviceLimit});
    roomsMade = 0;
    Reset();
}
