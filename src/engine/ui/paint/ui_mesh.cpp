/*
 * Fills a mesh with quads and cuts it down to half-planes, rectangles or clock sectors. The larger
 * cuts are built from `KeepSide`, which rewrites the index list and only appends vertices. An
 * index list saved before a cut therefore stays valid after it, and `KeepSector` depends on that.
 */
#include "engine/ui/paint/ui_mesh.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
            Lerp(a.color, b.color, t)};
}

}  // namespace

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    texture = nullptr;
    redrawn.reset();
    reach.reset();
    turn.reset();
    isRigid = false;
    opaque = {};
}

void UiMesh::AddQuad(const Area& area, const Area& uv, Color color) {
    // Indices count on from the vertices already present, so a quad can join a mesh that has some.
    const auto first = uint32_t(vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back({area.At(corner), uv.At(corner), color});
    }
    JoinQuad(first, first + 1, first + 2, first + 3);
}

void UiMesh::JoinQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void UiMesh::KeepSide(Vec2 point, Vec2 normal) {
    opaque = {};
    const auto depth = [&](uint32_t i) { return glm::dot(vertices[i].position - point, normal); };
    std::vector<uint32_t> kept;
    for (size_t triangle = 0; triangle < indices.size(); triangle += 3) {
        // One line through a triangle leaves at most four corners, as when just one of the three
        // is cut off.
        std::array<uint32_t, 4> polygon;
        size_t count = 0;
        for (size_t side = 0; side < 3; side++) {
            const uint32_t from = indices[triangle + side];
            const uint32_t to = indices[triangle + (side + 1) % 3];
            if (depth(from) >= 0) {
                polygon[count++] = from;
            }
            if ((depth(from) >= 0) != (depth(to) >= 0)) {
                // One depth is negative and the other is not, so the divisor is never zero: depths
                // 3 and -1 cut at t = 3 / 4.
                const float t = depth(from) / (depth(from) - depth(to));
                polygon[count++] = uint32_t(vertices.size());
                vertices.push_back(Between(vertices[from], vertices[to], t));
            }
        }
        // Fans out from the first corner. A triangle wholly behind the line has no corners left
        // and adds nothing.
        for (size_t i = 2; i < count; i++) {
            kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
        }
    }
    indices = std::move(kept);
}

void UiMesh::KeepInside(const Area& area) {
    KeepSide(area.min, {1, 0});
    KeepSide(area.min, {0, 1});
    KeepSide(area.max, {-1, 0});
    KeepSide(area.max, {0, -1});
}

void UiMesh::KeepSector(Vec2 center, float share, bool clockwise) {
    const float side = clockwise ? 1.0F : -1.0F;
    const float angle = share * 2 * std::numbers::pi_v<float>;
    // Faces back towards the part already swept: a clockwise quarter gives (0, 1), which keeps the
    // upper half of the right side.
    const Vec2 behindHand(-side * std::cos(angle), std::sin(angle));

    const std::vector<uint32_t> whole = indices;
    KeepSide(center, {side, 0});
    if (share <= 0.5F) {
        KeepSide(center, behindHand);
        return;
    }
    // Past half a turn the sector is not convex: it is the first half and a wedge of the second.
    const std::vector<uint32_t> firstHalf = std::exchange(indices, whole);
    KeepSide(center, {-side, 0});
    KeepSide(center, behindHand);
    indices.insert(indices.end(), firstHalf.begin(), firstHalf.end());
}
