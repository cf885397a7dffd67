#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

/// Where neighbouring pixels of a picture may differ: around what stands or lies on the floor, and
/// along the seams of flat colours. Elsewhere the picture is one colour for at least a pixel around
/// each pixel, which the filter that smooths edges leaves as it is, so it need run only here.
class EdgeAreas {
public:
    explicit EdgeAreas(const View& view);

    /// Around everything inside the hull of these points.
    void AddHull(std::span<const Vec3> points);
    /// Around each triangle of the batch.
    void AddTriangles(const FlatBatch& batch);
    /// Along the sides of the batch's one-coloured triangles where they meet another colour or
    /// nothing, and around each triangle whose colour varies: for a floor, whose triangles are
    /// large and mostly of one colour.
    void AddSeams(const FlatBatch& batch);
    /// The whole picture.
    void AddAll();

    bool CoversAll() const { return isWhole; }
    /// Triangles in the picture's clip space, two coordinates a corner, that cover every area
    /// added, or all the rest of the picture; the two overlap nowhere.
    std::vector<Vec2> Triangles(bool ofEdges) const;

private:
    /// In pixels from the bottom left; none for a point that the picture cannot reach.
    std::optional<Vec2> Project(Vec3 point) const;
    void AddBox(Vec2 low, Vec2 high);
    void AddSide(Vec2 from, Vec2 to);

    View view;
    Mat4 worldToClip;
    glm::ivec2 cells;
    /// One byte for each square cell, from the bottom left, row by row: 1 where edges may be.
    std::vector<std::uint8_t> marked;
    bool isWhole = false;
};
