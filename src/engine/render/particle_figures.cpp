/*
 * Builds the flat geometry of particles and adds it to the draw list's ground or air batch. EdgeOf
 * lays a unit outline, or an ellipse for round figures, into the plane of the particle's right and
 * up vectors. From that edge come both the ink, which is the edge grown outwards, and the fill: a
 * strip for a ring, a shaded ball for a puff, a fan for the rest. The order of adding matters,
 * since later geometry lies in front.
 */
#include "engine/render/particle_figures.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh/part_mesh.h"

namespace {

using Figure = Emitter::Figure;
using Outline = std::vector<Vec2>;

constexpr float kInkWidth = 0.055F;
/// A ring's thickness at birth, as a share of its radius. It thins out to nothing.
constexpr float kRingThickness = 0.4F;
constexpr float kPuffLitShare = 0.84F;
constexpr Color kPuffShade{0.84F, 0.8F, 0.92F, 1};

/// Corners at even angles, whose distances from the centre repeat `radii`.
Outline Spiky(int corners, std::initializer_list<float> radii) {
    // Corner 0 points straight up and the rest follow clockwise. With 10 corners and radii 1 and
    // 0.5, the tips lie 72 degrees apart with a notch midway. The number of corners should be a
    // multiple of the number of radii, or the pattern breaks where it closes.
    Outline outline;
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = 2 * kPi * float(corner) / float(corners);
        const float radius = radii.begin()[corner % radii.size()];
        outline.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius);
    }
    return outline;
}

/// The right half, from the top down, and its mirror image.
Outline Symmetric(Outline half) {
    // Walking back up from the last point keeps the loop in order, and points on the axis are not
    // doubled. The square's (0.8, 0.8), (0.8, -0.8) gains (-0.8, -0.8), (-0.8, 0.8).
    for (size_t i = half.size(); i-- > 0;) {
        if (half[i].x != 0) {
            half.push_back({-half[i].x, half[i].y});
        }
    }
    return half;
}

/// Within a radius of 1, and all seen from the centre. Null for the round figures.
const Outline* OutlineOf(Figure figure) {
    // clang-format off
    static const std::map<Figure, Outline> kOutlines{
        {Figure::Star, Spiky(10, {1, 0.5F})},
        {Figure::Burst, Spiky(16, {1, 0.42F, 0.72F, 0.4F, 0.9F, 0.46F, 0.66F, 0.4F})},
        {Figure::Sparkle, Spiky(8, {1, 0.28F})},
        {Figure::Streak, Symmetric({{0, 1}, {0.7F, 0.85F}, {1, 0.55F}, {0, -1}})},
        {Figure::Square, Symmetric({{0.8F, 0.8F}, {0.8F, -0.8F}})},
        {Figure::Plus, Symmetric({{0.35F, 1}, {0.35F, 0.35F}, {1, 0.35F}, {1, -0.35F},
                                  {0.35F, -0.35F}, {0.35F, -1}})},
        {Figure::Heart, Symmetric({{0, 0.5F}, {0.25F, 0.82F}, {0.6F, 0.88F}, {0.92F, 0.65F},
                                   {1, 0.25F}, {0.75F, -0.25F}, {0, -0.95F}})},
        {Figure::Bolt, {{0.35F, 1}, {0.15F, 0.2F}, {0.62F, 0.2F}, {-0.35F, -1}, {-0.15F, -0.2F},
                        {-0.62F, -0.2F}}},
        {Figure::Drop, Symmetric({{0, 0.9F}, {0.42F, 0.76F}, {0.64F, 0.4F}, {0.55F, -0.05F},
                                  {0, -1}})},
        {Figure::Leaf, Symmetric({{0, 1}, {0.45F, 0.45F}, {0.55F, -0.1F}, {0.35F, -0.65F},
                                  {0, -1}})},
        {Figure::Chevron, Symmetric({{0, 0.75F}, {1, -0.15F}, {1, -0.85F}, {0, -0.05F}})},
    };
    // clang-format on
    const auto found = kOutlines.find(figure);
    // The map is static and constant, so the pointer stays valid for later calls.
    return found == kOutlines.end() ? nullptr : &found->second;
}

/// The outline moved outwards by `width`, within its own plane.
std::vector<Vec3> Grown(const std::vector<Vec3>& outline, Vec3 centre, float width) {
    constexpr float kSharpestMitre = 0.4F;
    const size_t count = outline.size();
    // Taking the normal from the outline's own first two corners makes outwardAfter point outwards
    // whichever way round the corners run. Those two must not lie in line with the centre.
    const Vec3 normal = Normalized(Cross(outline[1] - centre, outline[0] - centre));
    const auto outwardAfter = [&](size_t i) {
        return Normalized(Cross(normal, outline[(i + 1) % count] - outline[i]));
    };
    std::vector<Vec3> grown;
    for (size_t i = 0; i < count; ++i) {
        // A corner moves along the middle of its two edges' outward directions. To shift both
        // edges by the full width it must go further than that: 1.41 widths at a right angle. The
        // mitre limit of 0.4 stops sharp tips at 2.5 widths.
        const Vec3 out = Normalized(outwardAfter(i) + outwardAfter((i + count - 1) % count));
        grown.push_back(outline[i] +
                        out * width / std::max(Dot(out, outwardAfter(i)), kSharpestMitre));
    }
    return grown;
}

std::vector<Vec3> EdgeOf(Figure figure, const ParticleFigure& it, const DrawList& list) {
    const Outline* corners = OutlineOf(figure);
    if (!corners) {
        return Ellipse(it.centre, it.right, it.up, list.SidesAt(it.centre, Length(it.right)));
    }
    std::vector<Vec3> edge;
    for (const Vec2& corner : *corners) {
        edge.push_back(it.centre + it.right * corner.x + it.up * corner.y);
    }
    return edge;
}

void AddInk(FlatBatch& batch, const ParticleFigure& it, const std::vector<Vec3>& edge) {
    // Small figures get thinner ink, at most a third of their half width: a half width of 0.09
    // gives 0.03.
    const float width = std::min(kInkWidth, Length(it.right) / 3);
    // Grown returns one point for each point of the edge, so the strip pairs them one to one. The
    // ink takes the particle's alpha and fades with it.
    batch.AddStrip(Grown(edge, it.centre, width), edge, kInk.WithAlpha(it.color.a), true);
}

void AddRing(FlatBatch& batch, const ParticleFigure& it, const std::vector<Vec3>& edge) {
    // The hole's radius is 0.6 of the ring's at birth, 0.8 at half its life and 1 at the end, when
    // the strip has no width left.
    const float hole = 1 - kRingThickness * (1 - it.progress);
    // The inner ellipse needs as many points as the edge, because the strip joins them in pairs.
    const int sides = static_cast<int>(edge.size());
    batch.AddStrip(edge, Ellipse(it.centre, it.right * hole, it.up * hole, sides), it.color, true);
}

/// A ball with a crescent of shade.
void AddPuff(FlatBatch& batch, const ParticleFigure& it, const std::vector<Vec3>& edge,
             Vec3 towardsLight) {
    // The lit disc is smaller and moved towards the light. The direction passed in is about 0.94
    // long, so in an unstretched puff the disc reaches 0.84 + 0.16 * 0.94 = 0.99 of the radius and
    // stays inside the edge.
    const Vec3 centre = it.centre + towardsLight * Length(it.right) * (1 - kPuffLitShare);
    const auto lit = Ellipse(centre, it.right * kPuffLitShare, it.up * kPuffLitShare,
                             static_cast<int>(edge.size()));
    batch.AddStrip(edge, lit, it.color * kPuffShade, true);
    batch.AddFan(centre, it.color, lit, it.color);
}

}  // namespace

void DrawFigures(const Emitter& emitter, std::span<const ParticleFigure> figures, DrawList& list) {
    FlatBatch& batch = emitter.facing == Emitter::Facing::Ground ? list.ground : list.air;
    // Puffs merge into one cloud, with one outline behind them all.
    const bool isCloud = emitter.figure == Figure::Puff;
    // This needs a pass of its own: inked in the loop below, each puff's rim would cover the puffs
    // added before it.
    if (emitter.ink && isCloud) {
        for (const ParticleFigure& it : figures) {
            AddInk(batch, it, EdgeOf(emitter.figure, it, list));
        }
    }

    for (const ParticleFigure& it : figures) {
        const std::vector<Vec3> edge = EdgeOf(emitter.figure, it, list);
        if (emitter.ink && !isCloud) {
            AddInk(batch, it, edge);
        }
        if (emitter.figure == Figure::Ring) {
            AddRing(batch, it, edge);
        } else if (isCloud) {
            AddPuff(batch, it, edge, list.up * 0.8F - list.right * 0.5F);
        } else {
            // A glow's fan runs from the full colour at the centre to no alpha at the edge.
            const Color rim = emitter.figure == Figure::Glow ? it.color.WithAlpha(0) : it.color;
            batch.AddFan(it.centre, it.color, edge, rim);
        }
    }
}
