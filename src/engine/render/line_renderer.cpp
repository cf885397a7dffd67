/*
 * Draws a line as a flat ribbon that faces the camera. Draw copies the points into world space,
 * lets Crackled add kinks if there is jitter, shifts the path against the view direction, and has
 * AddRibbon lay quads along it, once wider for the border and once for the line itself. Kinks come
 * before both ribbons, so the border follows the same path as the line.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/register.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/ui/sprite.h"

REGISTER(LineRenderer)

namespace {

// Added on each side of the line, in world units.
constexpr float kBorderWidth = 0.06F;
// The longest stretch without a kink, in world units.
constexpr float kCrackleStep = 0.7F;
constexpr double kCracklesPerSecond = 20;

/// Adds kinks between the points, new ones several times a second.
std::vector<Vec3> Crackled(const std::vector<Vec3>& points, float jitter, ObjectId seed) {
    // The seed changes 20 times a second, so the kinks hold for 50 ms whatever the frame rate: at
    // 1.27 s the count is 25. The object's id makes lines crackle differently from each other.
    Dice dice(seed + static_cast<std::uint64_t>(Time::PreciseNow() * kCracklesPerSecond) * 7919);
    std::vector<Vec3> kinked;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // A stretch of 2 units takes 3 steps and so gets 2 kinks. Points that coincide still count
        // as one step, which adds none.
        const int steps = std::max(1, CeilToInt(Distance(points[i], points[i + 1]) / kCrackleStep));
        kinked.push_back(points[i]);
        for (int step = 1; step < steps; ++step) {
            kinked.push_back(Lerp(points[i], points[i + 1], float(step) / float(steps)) +
                             dice.InsideUnitSphere() * jitter);
        }
    }
    // The given points themselves never move, so the line stays attached at its ends. This needs
    // at least one point; Draw returns early below two.
    kinked.push_back(points.back());
    return kinked;
}

// Needs at least two points, as the shares divide by the last index. Widths are full widths,
// halved to each side.
void AddRibbon(DrawList& list, const std::vector<Vec3>& path, Vec2 widths, Color from, Color to) {
    const size_t last = path.size() - 1;
    // Blends by the point's index and not by length, so unevenly spaced points blend unevenly.
    const auto shareAt = [&](size_t i) { return float(i) / float(last); };
    const auto sideAt = [&](size_t i) {
        // The direction runs from the previous point to the next, or along the only neighbour at
        // an end. Adjoining quads use the same side at their shared point, so no gap opens at a
        // bend.
        const Vec3 along = path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1];
        return Normalized(Cross(along, list.forward)) * Lerp(widths.x, widths.y, shareAt(i)) / 2.0F;
    };
    for (size_t i = 0; i < last; ++i) {
        list.air.AddQuad({path[i] - sideAt(i), path[i] + sideAt(i), path[i + 1] + sideAt(i + 1),
                          path[i + 1] - sideAt(i + 1)},
                         Lerp(from, to, shareAt(i)), Lerp(from, to, shareAt(i + 1)));
    }
}

}  // namespace

void LineRenderer::Draw(DrawList& list) const {
    if (points.size() < 2) {
        return;
    }
    std::vector<Vec3> path;
    for (const Vec3& point : points) {
        path.push_back(worldSpace ? point : entity->ToWorld(point));
    }
    // Done in world space, so an object's scale changes neither the size nor the spacing of the
    // kinks.
    if (jitter > 0) {
        path = Crackled(path, jitter, Id());
    }
    const Vec2 widths{startWidth, endWidth};
    // A line along the floor would otherwise be half buried in it.
    for (Vec3& point : path) {
        // The wider end decides for the whole line, so all points move equally and its shape is
        // kept.
        point -= list.forward * std::max(startWidth, endWidth);
    }

    // Two border widths make 0.12 more in all: a line of 0.2 lies on a ribbon of 0.32.
    if (border.a > 0) {
        AddRibbon(list, path, widths + 2 * kBorderWidth, Tinted(border), Tinted(border));
    }
    AddRibbon(list, path, widths, Tinted(startColor), Tinted(endColor));
}
