/*
 * Cuts a Shape into a Patch: points with normals, and triangles fine enough for the given
 * tolerance. Tessellate picks a builder by kind; most builders append rows of points, swept from a
 * profile or along a smoothed path, and then have the patch join them. JoinRows and JoinLoops
 * count back from the end of the points, so a builder must append exactly the rows to be joined
 * just before it calls them. Winding is not uniform here: Baker turns each triangle by its normals
 * and drops those without area, which lets rows collapse into a single point.
 */
#include "engine/render/mesh/primitives.h"

#include <numeric>

namespace {

using Kind = Shape::Kind;

constexpr int kFewestSides = 6;
constexpr int kMostSides = 72;

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Taking off 0.3 before rounding up forgives a small excess: 90 degrees of 25 sides is 6.25, which
// gives 6 steps and not 7. The floor of 1 keeps Share from dividing by zero.
int StepsOver(float degrees, int sides) {
    return std::max(1, CeilToInt(std::abs(degrees) / 360 * static_cast<float>(sides) - 0.3F));
}

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// A point of an outline that is turned about y; x is the distance from the axis.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

// The widest point of the profile sets the number of sides for every row, since JoinRows needs
// rows of equal length. A partial arc is left open at its two ends.
Patch Revolve(const Profile& profile, Fineness fineness, Vec2 arc = {0, 360}) {
    const auto radius = [](const ProfilePoint& it) { return it.position.x; };
    const int sides = fineness.Sides(radius(std::ranges::max(profile, {}, radius)));
    const int steps = StepsOver(arc.y - arc.x, sides);
    const bool closed = arc.y - arc.x >= 360;
    // A full turn ends where it began, so its last column is left out and JoinRows wraps round to
    // the first. An open arc needs both ends, hence one column more than steps.
    const int columns = closed ? steps : steps + 1;

    Patch patch;
    for (const auto& [position, normal] : profile) {
        for (int column = 0; column < columns; ++column) {
            const Vec3 out = DirectionOf({glm::mix(arc.x, arc.y, Share(column, steps)), 0});
            patch.points.push_back(
                {out * position.x + kUp * position.y, out * normal.x + kUp * normal.y});
        }
    }
    patch.JoinRows(static_cast<int>(profile.size()), columns, closed);
    return patch;
}

/// An edge without radius still gets several normals, which rounds its outline.
void AddEdge(Profile& profile, Vec2 centre, float radius, Vec2 degrees, Fineness fineness) {
    // With radius 0, Sides still returns its minimum of 6, so a quarter turn gets 2 steps: three
    // points in one place whose normals fan out. They separate once an outline is pushed along the
    // normals.
    const int steps = StepsOver(degrees.y - degrees.x, fineness.Sides(radius));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal =
            OnCircle(glm::mix(degrees.x, degrees.y, Share(step, steps)) * kDegreesToRadians);
        profile.push_back({centre + normal * radius, normal});
    }
}

/// Rings have fewer points towards the poles, which saves a third of the triangles.
Patch Sphere(const Shape& shape, Fineness fineness) {
    const int sides = fineness.Sides(std::max(shape.size.x, shape.size.z) / 2);
    // Rings follow the largest of all three sizes, because a tall, thin sphere curves most slowly
    // along its height and would look angular if only its width counted.
    const int rings = fineness.Sides(std::max({shape.size.x, shape.size.y, shape.size.z}) / 2);
    const int steps = StepsOver(shape.arc.y - shape.arc.x, rings);
    Patch patch;
    int previous = 0;
    for (int row = 0; row <= steps; ++row) {
        const float latitude = glm::mix(shape.arc.x, shape.arc.y, Share(row, steps));
        const float girth = std::cos(latitude * kDegreesToRadians);
        // Each row gets points in proportion to its girth: of 24 sides, latitude 45 keeps 17 (24 *
        // 0.707, rounded up). A pole is one point, and other rows have at least five.
        const int count = std::abs(latitude) >= 90
                              ? 1
                              : std::max(kFewestSides - 1, CeilToInt(float(sides) * girth));
        for (int column = 0; column < count; ++column) {
            const Vec3 direction = DirectionOf({360 * Share(column, count), latitude});
            patch.points.push_back(PointOnSphere(shape, direction));
        }
        // Neighbouring rows differ in length, so each pair is joined as soon as the upper one is
        // complete, while the two are still the last points in the patch.
        if (row > 0) {
            patch.JoinLoops(previous, count);
        }
        previous = count;
    }
    return patch;
}

// Every row runs round four corner arcs, and the flat sides are simply the gaps between one arc
// and the next. In `edges`, x is the distance from a corner's centre and not from the axis of the
// box.
Patch Box(const Shape& shape, Fineness fineness) {
    const Vec3 half = shape.size / 2.0F;
    const float radius = std::min({shape.round, half.x, half.y, half.z});
    const int steps = std::max(1, fineness.Sides(radius) / 4);
    Profile edges;
    AddEdge(edges, {0, radius - half.y}, radius, {-90, 0}, {fineness.tolerance * 2});
    AddEdge(edges, {0, half.y - radius}, radius, {0, 90}, {fineness.tolerance * 2});

    Patch patch;
    for (const auto& [edge, normal] : edges) {
        // Goes evenly from 1 at the bottom to 1 - taper at the top; a taper of 0.4 gives 0.8 at
        // half height. Corner arcs shrink along with the sides.
        const float narrowing = 1 - shape.taper * (edge.y / shape.size.y + 0.5F);
        for (int corner = 0; corner < 4; ++corner) {
            const float start = 90.0F * static_cast<float>(corner);
            const Vec3 centre = glm::sign(DirectionOf({start + 45, 0})) * (half - radius);
            for (int step = 0; step <= steps; ++step) {
                const Vec3 out = DirectionOf({start + 90 * Share(step, steps), 0});
                patch.points.push_back({WithY((centre + out * edge.x) * narrowing, edge.y),
                                        out * normal.x + kUp * normal.y});
            }
        }
    }
    const int columns = 4 * (steps + 1);
    const int rows = static_cast<int>(edges.size());
    patch.JoinRows(rows, columns, true);
    // The first and last rows are the rims of the flat bottom and top, which JoinRows leaves open.
    patch.FillLoop(0, columns);
    patch.FillLoop((rows - 1) * columns, columns);
    return patch;
}

// Uses size.x as the diameter and size.y as the height; size.z has no effect.
Patch Cylinder(const Shape& shape, Fineness fineness) {
    const Vec2 half = Vec2(shape.size) / 2.0F;
    const float radius = std::min({shape.round, half.x, half.y});
    const Vec2 bottom{half.x - radius, radius - half.y};
    const Vec2 top{std::max(0.0F, half.x * (1 - shape.taper) - radius), half.y - radius};
    // How far the side's normal tilts upwards. A cone of radius 1 and height 2 without rounding
    // gives atan2(1, 2), about 27 degrees. The bottom edge ends at this angle and the top edge
    // starts at it, so the side is shaded evenly between them.
    const float lean = std::atan2(bottom.x - top.x, top.y - bottom.y) * kRadiansToDegrees;

    Profile profile{{{0, -half.y}, {0, -1}}};
    AddEdge(profile, bottom, radius, {-90, lean}, fineness);
    AddEdge(profile, top, radius, {lean, 90}, fineness);
    profile.push_back({{0, half.y}, {0, 1}});
    return Revolve(profile, fineness);
}

// Swaps y and z and moves the base to z = 0, so the spike points along +z. That is the direction
// in which FrameOfSpot points out of a host, so a spike placed on a sphere stands upright on it.
Patch Spike(const Shape& shape, Fineness fineness) {
    Patch patch = Cylinder(shape, fineness);
    for (auto& [position, normal] : patch.points) {
        position = {position.x, position.z, position.y + shape.size.y / 2};
        normal = {normal.x, normal.z, normal.y};
    }
    return patch;
}

Patch Torus(const Shape& shape, Fineness fineness) {
    Profile profile;
    AddEdge(profile, {shape.size.x / 2, 0}, shape.widths.front() / 2, {-180, 180}, fineness);
    return Revolve(profile, fineness, shape.arc);
}

// Averages the unit directions to both neighbours, so a long step weighs no more than a short one.
// At either end the clamped index makes one difference a zero vector, which Normalized has to
// accept.
Vec3 TangentAt(const std::vector<Vec4>& path, size_t index) {
    const Vec3 here = path[index];
    const Vec3 before = path[index == 0 ? 0 : index - 1];
    const Vec3 after = path[std::min(index + 1, path.size() - 1)];
    return Normalized(Normalized(here - before) + Normalized(after - here));
}

// The path gives distance from the axis as x and height as y. It must run from bottom to top for
// the normals to face outwards: a tangent of (0, 1) gives the normal (1, 0). Negative x is clamped
// because the smoothed curve can swing past the axis between two points.
Patch Lathe(const Shape& shape, Fineness fineness) {
    const std::vector<Vec4> path = SmoothPath(shape, fineness);
    Profile profile;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 tangent = TangentAt(path, i);
        profile.push_back({{std::max(0.0F, path[i].x), path[i].y}, {tangent.y, -tangent.x}});
    }
    return Revolve(profile, fineness);
}

Patch Tube(const Shape& shape, Fineness fineness) {
    const std::vector<Vec4> path = SmoothPath(shape, fineness);
    const int sides = fineness.Sides(std::ranges::max(shape.widths) / 2);
    const int capSteps = StepsOver(90, sides);
    Patch patch;
    // An arbitrary unit vector to start from. It must not be parallel to the first tangent, or the
    // projection in addRing leaves nothing to normalize.
    Vec3 across{0.36F, 0.48F, 0.8F};
    // Changes `across` on each call, so rings must be added in order along the path. Latitude
    // leans the ring's normals along the tangent: 0 gives a plain ring, and -90 or 90 shrinks it
    // to the tip of a rounded cap.
    const auto addRing = [&](size_t index, float latitude) {
        const Vec3 tangent = TangentAt(path, index);
        // Carried along from ring to ring, so that the tube does not twist.
        across = Normalized(across - tangent * Dot(across, tangent));
        for (int side = 0; side < sides; ++side) {
            const Vec3 local = DirectionOf({360 * Share(side, sides), latitude});
            const Vec3 normal =
                across * local.x + tangent * local.y + Cross(across, tangent) * local.z;
            patch.points.push_back({Vec3(path[index]) + normal * path[index].w, normal});
        }
    };

    for (int step = capSteps; step > 0; --step) {
        addRing(0, -90 * Share(step, capSteps));
    }
    for (size_t index = 0; index < path.size(); ++index) {
        addRing(index, 0);
    }
    for (int step = 1; step <= capSteps; ++step) {
        addRing(path.size() - 1, 90 * Share(step, capSteps));
    }
    // Both caps skip latitude 0, since the path's own end rings supply it; hence the path's length
    // plus twice capSteps.
    patch.JoinRows(static_cast<int>(path.size()) + 2 * capSteps, sides, true);
    return patch;
}

/// A cushion: thin at its rim and thick around its centre, from which every corner must be seen.
Patch Slab(const Shape& shape) {
    constexpr float kSharpestMitre = 0.5F;
    // For each ring: how far it reaches from the centre to the corners, which face it lies on, and
    // how much of the sideways normal it takes.
    constexpr Vec3 kRings[]{{0, -1, 0}, {0.7F, -1, 0.2F}, {1, 0, 1}, {0.7F, 1, 0.2F}, {0, 1, 0}};
    const std::vector<Vec3>& corners = shape.points;
    const size_t count = corners.size();
    const Vec3 centre = std::reduce(corners.begin(), corners.end(), Vec3(0)) / float(count);
    // The normal of the edge from corner i to the next, flipped if it points towards the centre,
    // so corners may be listed in either direction.
    const auto outwardAfter = [&](size_t i) {
        const Vec3 normal = Normalized(Cross(corners[(i + 1) % count] - corners[i], kForward));
        return Dot(normal, corners[i] - centre) < 0 ? -normal : normal;
    };

    Patch patch;
    for (const Vec3& ring : kRings) {
        const float reach = ring.x;
        const Vec3 face = kForward * ring.y;
        for (size_t i = 0; i < count; ++i) {
            const Vec3 out = Normalized(outwardAfter(i) + outwardAfter((i + count - 1) % count));
            // The normal's length matters here: outlines are moved by normal * inkWidth, so a
            // longer one at a corner keeps the rim equally wide along both edges. A right angle
            // gives 1 / 0.707, about 1.41. The limit of 0.5 caps it at 2, or needle-like corners
            // would grow long spikes. Code that moves a patch must keep these lengths, as
            // Transform does.
            const Vec3 mitre = out / std::max(Dot(out, outwardAfter(i)), kSharpestMitre);
            patch.points.push_back(
                {glm::mix(centre, corners[i], reach) + face * shape.widths.front() / 2.0F,
                 mitre * ring.z + face});
        }
    }
    patch.JoinRows(std::size(kRings), static_cast<int>(count), true);
    return patch;
}

// Spreads the widths evenly over the path and halves them, as they are diameters. Widths 2, 4, 8
// at share 0.75 fall midway between 4 and 8, so the radius is 3. A single width holds for the
// whole path; an empty list is not allowed.
float RadiusAlong(const std::vector<float>& widths, float share) {
    const float place = share * static_cast<float>(widths.size() - 1);
    const auto index = static_cast<size_t>(place);
    const float next = widths[std::min(index + 1, widths.size() - 1)];
    return glm::mix(widths[index], next, glm::fract(place)) / 2;
}

/// A point past the end of a path that carries on its bend.
Vec3 Beyond(Vec3 end, Vec3 second, Vec3 third) {
    // Keeps the second difference constant: after 4, 1, 0 comes 3 * (0 - 1) + 4 = 1. A path of two
    // points passes the same point as second and third, and is carried on straight.
    return second == third ? 2.0F * end - second : 3.0F * (end - second) + third;
}

// Gives `from` at t = 0 and `to` at t = 1. The slope at each end is half the distance between that
// point's two neighbours, so consecutive spans meet without a kink.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 cubic = 3.0F * (from - to) + after - before;
    const Vec3 square = 2.0F * before - 5.0F * from + 4.0F * to - after;
    return from + 0.5F * t * (to - before + t * (square + t * cubic));
}

}  // namespace

// Expects the last rows * columns points to be the grid, row by row. In a closed grid of 4
// columns, column 3 is joined to column 0 of the same row.
void Patch::JoinRows(int rows, int columns, bool closed) {
    const auto first = static_cast<std::uint32_t>(points.size()) - rows * columns;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
            const std::uint32_t here = first + row * columns + column;
            const std::uint32_t next = first + row * columns + (column + 1) % columns;
            indices.insert(indices.end(),
                           {here, next, here + columns, next, next + columns, here + columns});
        }
    }
}

void Patch::JoinLoops(int lowerCount, int upperCount) {
    const auto upper = static_cast<std::uint32_t>(points.size()) - upperCount;
    const std::uint32_t lower = upper - lowerCount;
    // Each pass adds one triangle and advances one loop, making lowerCount + upperCount in total.
    // Comparing the middles of the next edges, cross-multiplied to stay in integers, also means
    // that a finished loop is never advanced again. From a pole, with counts 1 and 5, this gives
    // six triangles, one of which uses the pole twice and has no area.
    for (int low = 0, up = 0; low < lowerCount || up < upperCount;) {
        indices.insert(indices.end(), {lower + low % lowerCount, upper + up % upperCount});
        // The loop whose next edge comes sooner gives the third corner.
        const bool lowerIsBehind = (2 * low + 1) * upperCount < (2 * up + 1) * lowerCount;
        indices.push_back(lowerIsBehind ? lower + ++low % lowerCount : upper + ++up % upperCount);
    }
}

// A fan from the loop's first point, so the loop must be convex. Unlike in the joins, `first` is
// an index into all the points of the patch.
void Patch::FillLoop(int first, int count) {
    const auto start = static_cast<std::uint32_t>(first);
    for (std::uint32_t corner = start + 1; corner + 1 < start + count; ++corner) {
        indices.insert(indices.end(), {start, corner, corner + 1});
    }
}

// The middle of a chord lies about radius * (pi / sides)^2 / 2 inside its circle; this solves that
// for the tolerance. Radius 1 at tolerance 0.005 gives 31.4, so 32 sides.
int Fineness::Sides(float radius) const {
    return std::clamp(CeilToInt(kPi * std::sqrt(radius / (2 * tolerance))), kFewestSides,
                      kMostSides);
}

// Takes longitude and latitude in degrees: longitude 0 is +z, 90 is +x, and latitude 90 is +y.
Vec3 DirectionOf(Vec2 angles) {
    const Vec2 around = OnCircle(angles.x * kDegreesToRadians);
    const Vec2 up = OnCircle(angles.y * kDegreesToRadians);
    return {around.y * up.x, up.y, around.x * up.x};
}

// Expects a unit direction. A positive taper narrows the top and widens the bottom; it must stay
// between -1 and 1, or girth reaches zero at a pole. Wrap and IsDeepInside repeat the girth
// formula, so all three must change together.
Patch::Point PointOnSphere(const Shape& sphere, Vec3 direction) {
    const Vec3 half = sphere.size / 2.0F;
    const float girth = 1 - sphere.taper * direction.y;
    // Tilts the normal to follow the taper: at the equator with taper 0.5, the side's normal leans
    // upwards by 0.5 for each 1 outwards. Dividing by `half` afterwards corrects it for unequal
    // sizes.
    const float lean = (1 - direction.y * direction.y) * sphere.taper / girth;
    const Vec3 normal{direction.x / girth, direction.y + lean, direction.z / girth};
    return {direction * Vec3(girth, 1, girth) * half, glm::normalize(normal / half)};
}

std::vector<Vec4> SmoothPath(const Shape& shape, Fineness fineness) {
    const std::vector<Vec3>& points = shape.points;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec4> path;
    for (int i = 0; i < last; ++i) {
        const Vec3 from = points[i];
        const Vec3 to = points[i + 1];
        const Vec3 before = i > 0 ? points[i - 1] : Beyond(from, to, points[std::min(2, last)]);
        const Vec3 after =
            i + 1 < last ? points[i + 2] : Beyond(to, from, points[std::max(0, i - 1)]);
        // Sums how sharply the path turns at both ends of the span; it is zero on a straight,
        // evenly spaced path. A bend of 0.6 at tolerance 0.01 gives the root of 5, so 3 steps.
        // Straight spans are still divided if they exceed longestEdge, because Wrap can only bend
        // a figure at its points.
        const float bend = Length(before + to - 2.0F * from) + Length(from + after - 2.0F * to);
        const int steps = std::max({1, CeilToInt(std::sqrt(bend / (12 * fineness.tolerance))),
                                    CeilToInt(Distance(from, to) / fineness.longestEdge)});
        // Stops short of t = 1, because the next span starts there; the very last point is added
        // after the loop.
        for (int step = 0; step < steps; ++step) {
            const float t = Share(step, steps);
            const float share = (static_cast<float>(i) + t) / static_cast<float>(last);
            path.emplace_back(CatmullRom(before, from, to, after, t),
                              RadiusAlong(shape.widths, share));
        }
    }
    path.emplace_back(points.back(), shape.widths.back() / 2);
    return path;
}

Patch Tessellate(const Shape& shape, Fineness fineness) {
    switch (shape.kind) {
        case Kind::Sphere:
            return Sphere(shape, fineness);
        case Kind::Box:
            return Box(shape, fineness);
        case Kind::Cylinder:
            return Cylinder(shape, fineness);
        case Kind::Spike:
            return Spike(shape, fineness);
        case Kind::Torus:
            return Torus(shape, fineness);
        case Kind::Lathe:
            return Lathe(shape, fineness);
        case Kind::Tube:
            return Tube(shape, fineness);
        case Kind::Slab:
            return Slab(shape);
        default:
            // Groups and bands do not arrive here from Layout: it goes straight to a group's
            // details, and passes a band on as a sphere with an arc.
            return shape.IsFlat() ? TessellateFlat(shape, fineness) : Patch();
    }
}
