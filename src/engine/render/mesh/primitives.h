#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/shape.h"

/// The triangles of one shape, in its own space and in either winding.
struct Patch {
    struct Point {
        Vec3 position;
        /// Longer than 1 at a sharp corner, where the outline has to reach further.
        Vec3 normal;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;

    /// Joins the last `rows` rows of `columns` points each into a sheet, or a closed tube.
    void JoinRows(int rows, int columns, bool closed);
    /// Joins the last two loops of points, which may differ in number.
    void JoinLoops(int lowerCount, int upperCount);
    /// Fills the convex loop of `count` points that begins at `first`.
    void FillLoop(int first, int count);
};

/// How finely shapes are cut up, in their own units.
struct Fineness {
    /// How far a facet may stray from the true surface.
    float tolerance;
    /// The longest edge of a flat figure, so that it can bend over a sphere.
    float longestEdge = INFINITY;

    /// The sides of a circle with this radius.
    int Sides(float radius) const;
};

Patch Tessellate(const Shape& shape, Fineness fineness);
Patch TessellateFlat(const Shape& shape, Fineness fineness);

/// The point of a sphere, with its size and taper, that lies in this direction of the unit sphere.
Patch::Point PointOnSphere(const Shape& sphere, Vec3 direction);
/// Degrees around from +z towards +x, and up.
Vec3 DirectionOf(Vec2 angles);
/// A smooth curve through the shape's points, with its radius at each in w.
std::vector<Vec4> SmoothPath(const Shape& shape, Fineness fineness);
