/*
 * Gathers what one picture shows as plain vertices, indices and mesh items. A walk over the object
 * tree hands this list to each visible renderer, which adds itself; a model without an object is
 * added part by part, with its shadow. The constructor works out the view's axes and half extent
 * once, and the tests of what is in sight and how large it looks read them from then on. Outlines
 * come from the two free functions at the end and are filled as fans.
 */
#include "engine/render/draw_list.h"

#include <glm/gtc/packing.hpp>

#include "engine/render/drawable.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace {

/// Above whatever is painted on a floor.
constexpr float kAboveFloor = 0.04F;
/// How far the sides of a circle on the floor may stray from it, in pixels.
constexpr float kPixelTolerance = 0.6F;

constexpr Color kShadow = Color::Hex(0x3a127a).WithAlpha(0.22F);
/// Where a block's shadow falls, away from the light.
constexpr Vec3 kBlockShadowShift{0.26F, 0, -0.3F};
constexpr float kBlockShadowRounding = 0.35F;
/// A blob is half as wide under something this high up.
constexpr float kShadowHalvingHeight = 8;

// Clamps before multiplying, so a colour brighter than 1 cannot overflow a byte. Red 1, green 0.5,
// blue 0 at alpha 0.4 packs to 102, 51, 0, 102.
glm::u8vec4 Premultiplied(Color color) {
    const Vec4 plain = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0F, 1.0F);
    return glm::packUnorm<std::uint8_t>(Vec4(Vec3(plain) * plain.a, plain.a));
}

}  // namespace

void FlatBatch::AddFan(Vec3 centre, Color centreColor, std::span<const Vec3> outline, Color color) {
    // One clear end alone is no reason to skip: a visible centre with a clear rim is a soft edge.
    if (centreColor.a <= 0 && color.a <= 0) {
        return;
    }
    const auto hub = static_cast<std::uint32_t>(vertices.size());
    const auto count = static_cast<std::uint32_t>(outline.size());
    const glm::u8vec4 rim = Premultiplied(color);
    vertices.push_back({centre, Premultiplied(centreColor)});
    for (std::uint32_t i = 0; i < count; ++i) {
        vertices.push_back({outline[i], rim});
        // The modulo closes the fan. With the hub at 10 and three points, the triangles are 10 11
        // 12, 10 12 13 and 10 13 11.
        indices.insert(indices.end(), {hub, hub + 1 + i, hub + 1 + (i + 1) % count});
    }
}

// The count is taken from `left`, so `right` must have at least as many points.
void FlatBatch::AddStrip(std::span<const Vec3> left, std::span<const Vec3> right, Color color,
                         bool closed) {
    if (color.a <= 0) {
        return;
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto count = static_cast<std::uint32_t>(left.size());
    const glm::u8vec4 packed = Premultiplied(color);
    for (std::uint32_t i = 0; i < count; ++i) {
        vertices.push_back({left[i], packed});
        vertices.push_back({right[i], packed});
        // An open strip of three points has two quads; a closed one gets a third, whose `next`
        // wraps round to the first two vertices.
        if (closed || i + 1 < count) {
            const std::uint32_t here = first + 2 * i;
            const std::uint32_t next = first + 2 * ((i + 1) % count);
            indices.insert(indices.end(), {here, here + 1, next, next, here + 1, next + 1});
        }
    }
}

void FlatBatch::AddQuad(const std::array<Vec3, 4>& corners, Color bottom, Color top, Vec2 uvMin,
                        Vec2 uvMax) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({corners[0], Premultiplied(bottom), uvMin});
    vertices.push_back({corners[1], Premultiplied(bottom), {uvMax.x, uvMin.y}});
    vertices.push_back({corners[2], Premultiplied(top), uvMax});
    vertices.push_back({corners[3], Premultiplied(top), {uvMin.x, uvMax.y}});
    // The two triangles share the diagonal from the first corner to the third.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

DrawList::DrawList(const View& view, float floorHeight)
    : view(view),
      right(view.rotation * kRight),
      up(view.rotation * kUp),
      forward(view.Forward()),
      floorHeight(floorHeight),
      halfExtent(Vec2(view.pixels) / (2 * view.PixelsPerUnit(1))) {}

// The root's own active state is not looked at, only that of its descendants. An object on a layer
// left out still has its children walked.
void DrawList::AddTree(const Entity& root, LayerMask layers) {
    // The whole scene is walked every frame, so components are found by the entity's queries,
    // which remember each class's answer, rather than cast one by one.
    if (layers.Contains(root.layer)) {
        for (const Ref<Drawable>& drawable : root.GetAll<Drawable>()) {
            if (drawable->IsEnabled() && drawable->GetSurface().opacity > 0) {
                drawable->Draw(*this);
            }
        }
    }
    for (const Entity* child : root.RawChildren()) {
        if (child->IsActiveSelf() && !child->Get<OwnStage>()) {
            AddTree(*child, layers);
        }
    }
}

void DrawList::AddModel(const Model& model, const Mat4& pose) {
    // Static because the items keep its address after this returns; the model, too, is kept by
    // address and must outlive them.
    static const Surface kPlain;
    // The length of the pose's x axis stands for its scale in all directions.
    const float pixelsPerUnit = PixelsPerUnitAt(pose[3]) * Length(Vec3(pose[0]));
    for (int part = 0; part < std::ssize(model.parts); ++part) {
        if (const std::optional<Mat4> rest = model.RestPoseOf(part)) {
            meshes.push_back({&model, part, pose * *rest, pixelsPerUnit, kWhite, &kPlain});
        }
    }
    AddShadow(model, pose, 1);
}

void DrawList::AddShadow(const Model& model, const Mat4& pose, float opacity) {
    const Model::Shadow& shadow = model.shadow;
    const Vec3 position = pose[3];
    const Vec2 half = shadow.size * Vec2(Length(Vec3(pose[0])), Length(Vec3(pose[2]))) / 2.0F;
    const Vec3 centre = OnFloor(position) + (shadow.square ? kBlockShadowShift : Vec3(0));
    // The sum of the halves is never less than the half diagonal, so the sphere covers the whole
    // shadow.
    if (half.x <= 0 || !Sees(centre, half.x + half.y)) {
        return;
    }

    const Color color = kShadow.WithAlpha(kShadow.a * opacity);
    if (shadow.square) {
        const Vec3 across = Normalized(WithY(pose[0]));
        const auto outline =
            RoundedRectangle(centre, across, Cross(across, kUp), half, kBlockShadowRounding);
        shadows.AddFan(centre, color, outline, color);
        return;
    }
    // Without the floor of 0, something sunk below the ground would widen its blob, and at 8 below
    // it would divide by zero.
    const float height = std::max(0.0F, position.y - centre.y);
    // At height 24 the blob is down to a quarter: 1 / (1 + 24 / 8).
    const Vec2 blob = half / (1 + height / kShadowHalvingHeight);
    // A round blob looks the same however it is turned, so it needs no axis from the pose.
    const Vec3 across = blob.x == blob.y ? kRight : Normalized(WithY(pose[0]));
    const int sides = SidesAt(centre, blob.x);
    shadows.AddFan(centre, color,
                   Ellipse(centre, across * blob.x, Cross(across, kUp) * blob.y, sides), color);
}

bool DrawList::Sees(Vec3 centre, float radius) const {
    const Vec3 away = centre - view.position;
    const float distance = glm::dot(away, forward);
    const Vec2 aside{std::abs(glm::dot(away, right)), std::abs(glm::dot(away, up))};
    // The slanted sides of the view widen with distance, and the root turns the radius, measured
    // square to such a side, into a sideways reach. With a half extent of 1, a sphere of radius 1
    // at distance 10 reaches about 11.41.
    const Vec2 reach = halfExtent * distance + radius * glm::sqrt(1.0F + halfExtent * halfExtent);
    return distance + radius > view.nearClip && aside.x < reach.x && aside.y < reach.y;
}

float DrawList::PixelsPerUnitAt(Vec3 point) const {
    // A point nearer than the near plane, or behind the lens, counts as lying on that plane.
    return view.PixelsPerUnit(std::max(view.nearClip, glm::dot(point - view.position, forward)));
}

int DrawList::SidesAt(Vec3 point, float radius) const {
    // Turns the tolerance into world units: at 60 pixels per unit, 0.6 pixels are 0.01 units.
    return Fineness{kPixelTolerance / PixelsPerUnitAt(point)}.Sides(std::abs(radius));
}

Vec3 DrawList::OnFloor(Vec3 point) const {
    return WithY(point, floorHeight + kAboveFloor);
}

// Starts at the end of `xAxis` and does not repeat that point, since a fan closes itself.
std::vector<Vec3> Ellipse(Vec3 centre, Vec3 xAxis, Vec3 yAxis, int sides) {
    std::vector<Vec3> points;
    points.reserve(sides);
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * float(side) / float(sides);
        points.push_back(centre + xAxis * std::cos(angle) + yAxis * std::sin(angle));
    }
    return points;
}

std::vector<Vec3> RoundedRectangle(Vec3 centre, Vec3 xAxis, Vec3 yAxis, Vec2 half, float radius) {
    constexpr int kSteps = 3;
    constexpr Vec2 kCorners[]{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // A larger radius would make `half - radius` negative and cross the corners over.
    radius = std::min({radius, half.x, half.y});
    std::vector<Vec3> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kSteps; ++step) {
            // Each corner sweeps its own quarter turn, and the gap between two corners forms a
            // straight side. With halves 2 and 1 and radius 0.35, the first point is (2, 0.65),
            // and the top side runs from (1.65, 1) to (-1.65, 1).
            const float angle = kPi / 2 * (float(corner) + float(step) / kSteps);
            const Vec2 point = kCorners[corner] * (half - radius) +
                               Vec2(std::cos(angle), std::sin(angle)) * radius;
            points.push_back(centre + xAxis * point.x + yAxis * point.y);
        }
    }
    return points;
}
