#include "engine/ui/paint/atlas.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 8192;
/// The largest that going back and forth between screens grows it to.
constexpr int kLargestSharedSide = 4096;

gl::Texture BlankTexture(int side) {
    const Bitmap blank(side, side);
    return gl::Texture({side, side}, gl::PixelFormat::Rgba, blank.pixels.data());
}

}  // namespace

Atlas::Atlas() : side(kFirstSide), texture(BlankTexture(side)), skyline{{0, 0, side}} {}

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
    if (size.x > side || size.y > side) {
        return std::nullopt;
    }
    // The lowest place along the skyline where the picture fits, and of those the one on the
    // narrowest step, which leaves the wide ones for wide pictures.
    size_t best = skyline.size();
    int bestTop = side + 1;
    int bestWidth = 0;
    for (size_t first = 0; first < skyline.size(); ++first) {
        const int x = skyline[first].x;
        if (x + size.x > side) {
            break;
        }
        int y = 0;
        for (size_t step = first; step < skyline.size() && skyline[step].x < x + size.x; ++step) {
            y = std::max(y, skyline[step].y);
        }
        const int top = y + size.y;
        if (top <= side &&
            (top < bestTop || (top == bestTop && skyline[first].width < bestWidth))) {
            best = first;
            bestTop = top;
            bestWidth = skyline[first].width;
        }
    }
    if (best == skyline.size()) {
        return std::nullopt;
    }
    const glm::ivec2 corner(skyline[best].x, bestTop - size.y);
    // The picture's top becomes a step of the skyline, over what it covers of the steps after it.
    skyline.insert(skyline.begin() + std::ptrdiff_t(best), {corner.x, bestTop, size.x});
    const int end = corner.x + size.x;
    size_t next = best + 1;
    while (next < skyline.size() && skyline[next].x < end) {
        Step& step = skyline[next];
        const int covered = std::min(end, step.x + step.width) - step.x;
        step.x += covered;
        step.width -= covered;
        if (step.width > 0) {
            break;
        }
        skyline.erase(skyline.begin() + std::ptrdiff_t(next));
    }
    // Neighbours of one height are one step.
    for (size_t step = 1; step < skyline.size();) {
        if (skyline[step - 1].y == skyline[step].y) {
            skyline[step - 1].width += skyline[step].width;
            skyline.erase(skyline.begin() + std::ptrdiff_t(step));
        } else {
            ++step;
        }
    }
    return corner;
}

void Atlas::Reset() {
    texture = BlankTexture(side);
    regions.clear();
    skyline = {{0, 0, side}};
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
