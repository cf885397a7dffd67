#include "engine/ui/paint/atlas.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 8192;
/// The largest that going back and forth between screens grows it to.
constexpr int kLargestSharedSide = 4096;

/// Cleared by `Atlas::Reset`.
gl::Texture UnclearedTexture(int side) {
    return gl::Texture({side, side}, gl::PixelFormat::Rgba, nullptr);
}

/// Makes every pixel transparent on the device, which costs far less than sending a blank
/// picture of the whole atlas.
void Clear(const gl::Texture& texture) {
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(),
                           0);
    const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);
    std::array<GLboolean, 4> mask{};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask.data());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    constexpr std::array<GLfloat, 4> kTransparent{};
    glClearBufferfv(GL_COLOR, 0, kTransparent.data());
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (isScissored) {
        glEnable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawing));
    glDeleteFramebuffers(1, &frame);
}

}  // namespace

Atlas::Atlas() : side(kFirstSide), texture(UnclearedTexture(side)) {
    Reset();
}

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
    if (!hasOverflowed) {
        painted.push_back({key, bitmap, offset});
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
    Clear(texture);
    // What was drawn from its forgotten pictures is no longer what it holds.
    texture.MarkDrawnInto();
    regions.clear();
    skyline = {{0, 0, side}};
    hasOverflowed = false;
    for (const Painted& picture : std::exchange(painted, {})) {
        Add(picture.key, picture.bitmap, picture.offset);
    }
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
    texture = UnclearedTexture(side);
    Reset();
}
