/*
 * Cuts a flat shape into a patch of points that all face kForward. TessellateFlat chooses by kind:
 * Disc and Polygon trace an outline that FillOutline fills with rings, while Line lays pairs of
 * points along a path. In each case the points are pushed row by row, and JoinRows must be told
 * exactly as many rows and columns as were pushed. Fineness limits the length of edges and how far
 * curves may stray.
 */
#include <numeric>

#include "engine/render/mesh/primitives.h"

namespace {

// Rounds up so that no step exceeds the longest edge: a length of 1 with a limit of 0.3 takes 4.
// At least 1, since callers divide by it.
int StepsAlong(float length, Fineness fineness) {
    return std::max(1, CeilToInt(length / fineness.longestEdge));
}

/// Fills an outline with rings around `centre`, from which all of it must be seen.
Patch FillOutline(const std::vector<Vec3>& outline, Vec3 centre, bool closed, Fineness fineness) {
    // The farthest point sets the number of rings, so nearer parts of the outline get shorter
    // steps.
    float reach = 0;
    for (const Vec3& point : outline) {
        reach = std::max(reach, Distance(point, centre));
    }
    const int rings = StepsAlong(reach, fineness);
    Patch patch;
    // Ring 0 puts every point on the centre. These duplicates keep all rows equally long, as
    // joining them needs.
    for (int ring = 0; ring <= rings; ++ring) {
        for (const Vec3& point : outline) {
            patch.points.push_back({glm::mix(centre, point, float(ring) / float(rings)), kForward});
        }
    }
    patch.JoinRows(rings + 1, static_cast<int>(outline.size()), closed);
    return patch;
}

Patch Disc(const Shape& shape, Fineness fineness) {
    const float radius = std::max(shape.size.x, shape.size.y) / 2;
    // Eyes are what players look at, and discs are cheap.
    const int sides = std::max(Fineness{fineness.tolerance / 2}.Sides(radius),
                               StepsAlong(2 * kPi * radius, fineness));
    // The arc is in degrees and takes its part of a full circle's sides: 24 sides over 180 degrees
    // give 12 steps.
    const int steps = std::max(2, CeilToInt(float(sides) * (shape.arc.y - shape.arc.x) / 360));
    std::vector<Vec3> outline;
    // Both ends are included, so a full circle repeats its first point as its last. The outline is
    // therefore filled as open, which also leaves a partial arc as a slice from the centre.
    for (int step = 0; step <= steps; ++step) {
        const Vec3 out =
            DirectionOf({glm::mix(shape.arc.x, shape.arc.y, float(step) / float(steps)), 0});
        outline.emplace_back(out.x * shape.size.x / 2, out.z * shape.size.y / 2, 0);
    }
    return FillOutline(outline, Vec3(0), false, fineness);
}

Patch Polygon(const Shape& shape, Fineness fineness) {
    const std::vector<Vec3>& corners = shape.points;
    std::vector<Vec3> outline;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 next = corners[(i + 1) % corners.size()];
        const int steps = StepsAlong(Distance(corners[i], next), fineness);
        // Stops before the next corner, which the next edge adds as its own first point. The
        // outline is then filled as closed to join the last point to the first.
        for (int step = 0; step < steps; ++step) {
            outline.push_back(glm::mix(corners[i], next, float(step) / float(steps)));
        }
    }
    // The average of the corners sees the whole edge of any convex polygon; a deeply notched one
    // may hide parts from it.
    const Vec3 sum = std::reduce(corners.begin(), corners.end(), Vec3(0));
    return FillOutline(outline, sum / float(corners.size()), true, fineness);
}

/// A stroke with round ends.
Patch Line(const Shape& shape, Fineness fineness) {
    const std::vector<Vec4> path = SmoothPath(shape, fineness);
    const int last = static_cast<int>(path.size()) - 1;
    // Each side of a cap is a quarter circle, so it takes a quarter of the sides of a circle as
    // wide as the widest part.
    const int capSteps = std::max(1, fineness.Sides(std::ranges::max(shape.widths) / 2) / 4);
    Patch patch;
    // Rows below 0 and above the last index form the caps, with the index held at the nearest end.
    // With a last index of 5 and 4 cap steps, rows run from -4 to 9, the 14 that JoinRows is
    // given.
    for (int row = -capSteps; row <= last + capSteps; ++row) {
        const int index = std::clamp(row, 0, last);
        const Vec3 along =
            Normalized(Vec3(path[std::min(index + 1, last)] - path[std::max(index - 1, 0)]));
        // Zero along the path itself, where the sine leaves the middle in place and the cosine
        // gives the full half width held in w. At the outermost row it is a quarter turn, so the
        // middle lies one half width past the end and both points meet there.
        const float intoCap = kPi / 2 * float(row - index) / float(capSteps);
        const Vec3 middle = Vec3(path[index]) + along * path[index].w * std::sin(intoCap);
        const Vec3 side = Cross(along, kForward) * path[index].w * std::cos(intoCap);
        patch.points.push_back({middle - side, kForward});
        patch.points.push_back({middle + side, kForward});
    }
    patch.JoinRows(last + 1 + 2 * capSteps, 2, false);
    return patch;
}

}  // namespace

Patch TessellateFlat(const Shape& shape, Fineness fineness) {
    if (shape.kind == Shape::Kind::Disc) {
        return Disc(shape, fineness);
    }
    // Any kind other than a disc or a line is taken as a polygon.
    return shape.kind == Shape::Kind::Line ? Line(shape, fineness) : Polygon(shape, fineness);
}
