/*
 * Draws a flat figure as a filled fan with a border strip around it. Draw turns the object's
 * position, heading and scale into a Plot, a local frame on the ground, and OutlineOf gives the
 * figure's edge in that frame, moved inwards by an inset. The edge is taken twice, at the border's
 * width for the fill and at 0 for the outside, and the strip between the two is the border. That
 * strip pairs the points one to one, so whatever decides their number must not depend on the
 * inset. A dashed disc has separate strips from AddDashes instead.
 */
#include "engine/render/ground_shape.h"

#include "engine/content/register.h"
#include "engine/render/draw_list.h"
#include "engine/ui/sprite.h"

REGISTER(GroundShape)

namespace {

using Kind = GroundShape::Kind;

// In world units, so the corners keep their roundness however large the figure is.
constexpr float kCornerRadius = 0.3F;
/// The share of a dashed border that is drawn.
constexpr float kDashShare = 0.6F;

/// Where a figure lies, and how wide and long it is.
struct Plot {
    // The middle of a disc or square, but the near end of a strip, arrow or sector, which grow
    // from z = 0 forwards.
    Vec3 origin;
    Vec3 right;
    Vec3 forward;
    // Full width and length in world units, except for a sector, where x is the opening in degrees
    // and y the radius.
    Vec2 size;
    // Steps for a full turn; a sector takes the part of them that its opening covers.
    int sides;

    Vec3 At(float x, float z) const { return origin + right * x + forward * z; }
};

/// A figure's edge, and a point from which all of it can be seen.
struct Outline {
    // The hub of the fill's fan. A point hidden from it by a bend in the edge would give triangles
    // outside the figure.
    Vec3 centre;
    std::vector<Vec3> points;
};

// Seven points from the shaft's right foot round the tip to its left foot. At 2 wide and 4 long
// without inset, the shaft reaches 0.55 to each side, the barbs 1, the neck lies at 2.7 and the
// tip at 4. The head's edges slant, so its barbs and tip move by 2 and 1.6 insets to keep the
// border from thinning there.
Outline Arrow(const Plot& plot, float inset) {
    const float half = plot.size.x / 2;
    // The head is 1.3 half widths long, but at most half of the arrow, so a short, wide one still
    // has a shaft: at 2 by 2 the neck lies at 1.
    const float neck = plot.size.y - std::min(half * 1.3F, plot.size.y / 2);
    const float shaft = std::max(0.0F, half * 0.55F - inset);
    const float barb = std::max(shaft, half - 2 * inset);
    return {plot.At(0, neck + inset),
            {plot.At(shaft, inset), plot.At(shaft, neck + inset), plot.At(barb, neck + inset),
             plot.At(0, plot.size.y - 1.6F * inset), plot.At(-barb, neck + inset),
             plot.At(-shaft, neck + inset), plot.At(-shaft, inset)}};
}

// The tip followed by an arc from left to right. The tip is also the hub, as it sees the whole
// arc.
Outline Sector(const Plot& plot, float inset) {
    const float half = std::min(plot.size.x, 360.0F) * kDegreesToRadians / 2;
    const float radius = plot.size.y - inset;
    // An angle of inset / length is about one inset long at the rim, so the straight sides move in
    // by the border's width there.
    const float opening = std::max(0.0F, half - inset / plot.size.y);
    // Taken from the full opening and not the inset one, so that both edges get equal counts. With
    // 32 sides, 90 degrees take 8 steps.
    const int steps = std::max(2, CeilToInt(float(plot.sides) * half / kPi));
    // Moving the tip forward by inset / sin(half) puts it one inset away from both straight sides:
    // for a 60 degree sector and 0.12 that is 0.24. From 180 degrees on the divisor stays 1, and
    // the tip never passes the arc.
    const Vec3 tip = plot.At(0, std::min(radius, inset / std::sin(std::min(half, kPi / 2))));
    Outline outline{tip, {tip}};
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(-opening, opening, float(step) / float(steps));
        outline.points.push_back(plot.At(std::sin(angle) * radius, std::cos(angle) * radius));
    }
    return outline;
}

/// Has the same number of points at any inset.
Outline OutlineOf(Kind kind, const Plot& plot, float inset) {
    const Vec2 half = glm::max(plot.size / 2.0F - inset, 0.0F);
    if (kind == Kind::Disc) {
        return {plot.origin,
                Ellipse(plot.origin, plot.right * half.x, plot.forward * half.y, plot.sides)};
    }
    if (kind == Kind::Square || kind == Kind::Strip) {
        const Vec3 centre = plot.At(0, kind == Kind::Strip ? plot.size.y / 2 : 0);
        // The inner corner shares its centre with the outer one: 0.3 less a border of 0.12 leaves
        // 0.18, which keeps the border even around the bend.
        const float radius = std::max(0.0F, kCornerRadius - inset);
        return {centre, RoundedRectangle(centre, plot.right, plot.forward, half, radius)};
    }
    return kind == Kind::Arrow ? Arrow(plot, inset) : Sector(plot, inset);
}

// Splits the turn into equal parts and draws the first 0.6 of each. With 8 dashes, dash 1 runs
// from 0.125 to 0.2 of a turn. The count must be above 0, which Draw checks, since it is divided
// by.
void AddDashes(FlatBatch& batch, const Plot& plot, float width, int dashes, Color color) {
    const int steps = std::max(1, plot.sides / dashes);
    for (int dash = 0; dash < dashes; ++dash) {
        std::vector<Vec3> outer;
        std::vector<Vec3> inner;
        for (int step = 0; step <= steps; ++step) {
            const float turn =
                (float(dash) + kDashShare * float(step) / float(steps)) / float(dashes);
            const Vec2 out{std::cos(2 * kPi * turn), std::sin(2 * kPi * turn)};
            const Vec2 far = out * plot.size / 2.0F;
            outer.push_back(plot.At(far.x, far.y));
            inner.push_back(plot.At(far.x - out.x * width, far.y - out.y * width));
        }
        batch.AddStrip(outer, inner, color, false);
    }
}

}  // namespace

void GroundShape::Draw(DrawList& list) const {
    // A mirrored object has a negative scale, which would otherwise count as an empty figure
    // below.
    const Vec3 scale = glm::abs(entity->WorldScale());
    const Vec2 extent = size * Vec2(scale.x, scale.z);
    const Vec3 origin = onFloor ? list.OnFloor(Position()) : Position();
    // A sector's x is in degrees and must not be taken for a distance.
    const float reach = kind == Kind::Sector ? extent.y : std::max(extent.x, extent.y);
    // The size check also keeps zero out of the divisions by length and by the sine of the opening
    // in Sector.
    if (extent.x <= 0 || extent.y <= 0 || !list.Sees(origin, reach)) {
        return;
    }

    const Vec3 heading = LookRotation(WithY(Forward())) * kForward;
    const int sides = list.SidesAt(origin, kind == Kind::Sector ? reach : reach / 2);
    const Plot plot{origin, Cross(kUp, heading), heading, extent, sides};
    // A clear border has no width, so the fill reaches the outer edge. Otherwise the width stops
    // at half the figure, where the two sides meet.
    const float width = border.a > 0 ? std::min({borderWidth, extent.x / 2, extent.y / 2}) : 0;
    const Outline inner = OutlineOf(kind, plot, width);

    list.ground.AddFan(inner.centre, Tinted(fill), inner.points, Tinted(fill));
    if (kind == Kind::Disc && dashes > 0) {
        AddDashes(list.ground, plot, width, dashes, Tinted(border));
    } else {
        list.ground.AddStrip(OutlineOf(kind, plot, 0).points, inner.points, Tinted(border), true);
    }
}
