#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/area.h"

namespace gl {
class Texture;
}

struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// The triangles of one graphic, in its own space.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    /// Null for plain colour, which is much the cheapest to draw.
    const gl::Texture* texture = nullptr;
    /// Screen pixels to a unit: how finely pictures and letters are to be rasterised.
    float pixelScale = 1;
    /// Set for a texture that is drawn again in parts: where, in the mesh's own space, it may have
    /// changed since the last frame, empty where it did not. Drawing into it is then no change.
    std::optional<Area> redrawn;
    /// For such a texture, where in the mesh's space it differs from the picture last drawn into
    /// it; hidden under opaque shapes there, it can be left as it is.
    std::optional<Area> reach;

    /// Rays that turn about a point: their sides stand at `degrees` and every `360 / sides`
    /// degrees after it, and `look` tells apart everything else that decides their pixels. A turn
    /// by a little changes only the slivers that the sides swept, which is all that is drawn again.
    struct Turn {
        Vec2 focus{0};
        float degrees = 0;
        int sides = 0;
        std::uint64_t look = 0;
        /// Where each side is a ray's first, with clear space beyond its second: how many degrees
        /// after the first the second stands. Where rays of two colours take turns, 0.
        float spread = 0;
    };
    std::optional<Turn> turn;
    /// Cut into pieces whose corners must keep their places towards each other, so not put on
    /// whole pixel rows as a picture at rest is.
    bool isRigid = false;
    /// Rectangles in the mesh's own space that it paints opaque wherever its colours are: what
    /// changes under them while the mesh stands still does not show. A cut forgets them.
    std::array<Area, 2> opaque{};

    /// Empties the mesh and keeps its memory.
    void Clear();

    void AddQuad(const Area& area, const Area& uv, Color color);
    /// Joins four vertices that go round a quad.
    void JoinQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    /// Cuts away everything behind the line through `point` that faces along `normal`.
    void KeepSide(Vec2 point, Vec2 normal);
    void KeepInside(const Area& area);
    /// Keeps the share of a full turn that starts at twelve o'clock.
    void KeepSector(Vec2 center, float share, bool clockwise);
};
