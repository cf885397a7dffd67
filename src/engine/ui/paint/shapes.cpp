#include "engine/ui/paint/shapes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/theme.h"

namespace {

constexpr float kLightStrength = 0.5F;
constexpr float kLipStrength = 0.26F;
constexpr float kShadowStrength = 0.5F;

/// How far in from a rounded box's edge, inset by `inset`, its texels are whole, with a texel to
/// spare for smooth sampling.
float WholeFrom(float inset) {
    constexpr float kSpare = 2;
    return inset + 0.5F + kSpare;
}

/// Where a body's texels are all white: inside its rounded box inset by `inset`, in the box that
/// touches that box's corners halfway round.
Vec2 PlainHalfSize(Vec2 stampSize, float radius, float inset) {
    const float margin = WholeFrom(inset);
    const float corner = std::max(radius - margin, 0.0F);
    return stampSize / 2.0F - margin - corner * (1 - std::sqrt(0.5F));
}

/// A box in pixels, shortened to its corners. Drawing stretches its middle row and column, so that
/// boxes need no shader of their own and share draw calls with letters and icons.
class BoxStamp {
public:
    BoxStamp(Vec2 fullSize, const BoxStyle& style, float scale)
        : border(InQuarters(style.border * scale)),
          light(InQuarters(style.light * scale)),
          lip(InQuarters(style.lip * scale)),
          shadow(std::round(style.shadow * scale)),
          borderColor(style.borderColor) {
        const Vec2 pixels = glm::max(glm::floor(fullSize * scale), 1.0F);
        radius = std::min(std::round(style.radius * scale), std::min(pixels.x, pixels.y) / 2);
        const float corner = std::ceil(std::max(radius, border)) + 1;
        const Vec2 needed(corner, corner + std::ceil(std::max({light, lip, shadow})));
        size = glm::min(pixels, needed * 2.0F);
    }

    bool HasTrim() const { return border > 0 || light > 0 || lip > 0 || shadow > 0; }

    const Atlas::Region& Body() const {
        // The body ends under the border, so that none of its colour shows around the ink.
        return Bake(Atlas::Kind::BoxBody, 0, [&](Bitmap& bitmap, int x, int y, Vec2 point) {
            bitmap.Blend(x, y, kWhite, Coverage(point, border / 2));
        });
    }

    const Atlas::Region& Trim() const {
        const Color ink = Theme::Ink();
        return Bake(Atlas::Kind::BoxTrim, shadow, [&](Bitmap& bitmap, int x, int y, Vec2 point) {
            const float face = Coverage(point, border);
            const float lit = face - Coverage(point + Vec2(0, light), border);
            const float dark = face - Coverage(point - Vec2(0, lip), border);
            const float shade = Coverage(point + Vec2(0, shadow), 0) - Coverage(point, border / 2);
            bitmap.Blend(x, y, ink, shadow > 0 ? shade * kShadowStrength : 0);
            bitmap.Blend(x, y, kWhite, lit * kLightStrength);
            bitmap.Blend(x, y, ink, dark * kLipStrength);
            bitmap.Blend(x, y, borderColor, Coverage(point, 0) - face);
        });
    }

    /// Where the body's texels are all white, and where the trim's are all clear: see `Slices`.
    Vec2 WhiteBody() const { return PlainHalfSize(size, radius, border / 2); }
    Vec2 ClearTrim() const {
        return PlainHalfSize(size, radius, border) - Vec2(0, std::max({light, lip, shadow}));
    }
    /// The two bands of a box of `area` that lie wholly inside its body: across it between the
    /// corners' arcs, and along it between them. Only the corners and the rim are left out.
    std::array<Area, 2> WholeBody(const Area& area, float scale) const {
        const float edge = WholeFrom(border / 2) / scale;
        const float corner = std::max(radius / scale, edge);
        return {Area{area.min + Vec2(edge, corner), area.max - Vec2(edge, corner)},
                Area{area.min + Vec2(corner, edge), area.max - Vec2(corner, edge)}};
    }

    Vec2 size{0};

private:
    static float InQuarters(float pixels) { return std::round(pixels * 4) / 4; }

    /// How much of the pixel at `point`, from the centre, lies `inset` or more inside the box.
    float Coverage(Vec2 point, float inset) const {
        const Vec2 q = glm::abs(point) - size / 2.0F + radius;
        const float distance = glm::length(glm::max(q, 0.0F)) + std::min(std::max(q.x, q.y), 0.0F);
        return std::clamp(0.5F - (distance - radius + inset), 0.0F, 1.0F);
    }

    template <class PaintPixel>
    const Atlas::Region& Bake(Atlas::Kind kind, float overhang, PaintPixel paint) const {
        const Atlas::Key key{kind,
                             {int(size.x), int(size.y), int(radius * 2), int(border * 4),
                              int(light * 4), int(lip * 4), int(shadow),
                              kind == Atlas::Kind::BoxTrim ? Shapes::KeyOf(borderColor) : 0}};
        if (const Atlas::Region* known = Atlas::Shared().Find(key)) {
            return *known;
        }
        Bitmap bitmap(int(size.x), int(size.y + overhang));
        for (int y = 0; y < bitmap.height; y++) {
            for (int x = 0; x < bitmap.width; x++) {
                paint(bitmap, x, y, Vec2(x + 0.5F - size.x / 2, size.y / 2 - y - 0.5F));
            }
        }
        return Atlas::Shared().Add(key, bitmap, {0, overhang});
    }

    float radius = 0;
    float border;
    float light;
    float lip;
    float shadow;
    Color borderColor;
};

struct Slices {
    Color top;
    Color bottom;
    bool withCenter = true;
    /// Half the sides of a box about the stamp's centre, in its pixels, all of whose texels, and
    /// those next to them, are white (for a body) or clear (for a trim); none when it is empty.
    Vec2 plain{0};
};

/// A stamp's corners, and the middle row and column stretched between them. Where its middle is
/// plain, the cells are cut along that middle's sides: a body's middle takes a single white texel,
/// which the painter draws as plain colour, and a trim's clear middle is left out.
void AddSliced(UiMesh& mesh, const Area& area, Vec2 stampSize, const Atlas::Region& region,
               const Slices& slices) {
    if (region.size.x == 0) {
        return;
    }
    const Vec2 below = Atlas::kMargin + region.offset;
    const Vec2 half = glm::min(stampSize / 2.0F / mesh.pixelScale, area.Size() / 2.0F);
    const Vec2 middle = region.uv.At((below + stampSize / 2.0F) / region.size);
    std::array<Vec2, 6> stops{area.min - below / mesh.pixelScale, area.min + half, area.max - half,
                              area.max + Atlas::kMargin / mesh.pixelScale};
    std::array<Vec2, 6> uvs{region.uv.min, middle, middle, region.uv.max};

    // The cut lies in the corner cells, which map texel to pixel, so it is as far from the box's
    // edges as the plain middle's sides are from the stamp's, in whole pixels: a painter that
    // snaps a picture's rows to the screen's then moves the cut as it moves the edge, and the
    // texels between them keep their pixels. Smaller middles would cost more in triangles than
    // they spare: the painter draws a triangle of a single texel as plain colour from 2500 pixels
    // on.
    constexpr float kFewestPixels = 2 * 2500;
    const Vec2 inward = glm::ceil(stampSize / 2.0F - slices.plain) / mesh.pixelScale;
    const Vec2 plainPixels = (area.Size() - 2.0F * inward) * mesh.pixelScale;
    const bool isCut = glm::all(glm::greaterThan(slices.plain, Vec2(0))) &&
                       glm::all(glm::lessThan(inward, half)) &&
                       plainPixels.x * plainPixels.y >= kFewestPixels;
    if (isCut) {
        const auto cut = [&](Vec2 at, size_t from) {
            const Vec2 share = (at - stops[from]) / (stops[from + 1] - stops[from]);
            return glm::mix(uvs[from], uvs[from + 1], share);
        };
        const Vec2 low = area.min + inward;
        const Vec2 high = area.max - inward;
        const Vec2 lowUv = cut(low, 0);
        const Vec2 highUv = cut(high, 2);
        stops = {stops[0], low, stops[1], stops[2], high, stops[3]};
        uvs = {uvs[0], lowUv, uvs[1], uvs[2], highUv, uvs[3]};
    }
    const uint32_t side = isCut ? 6 : 4;

    const auto first = uint32_t(mesh.vertices.size());
    for (uint32_t row = 0; row < side; row++) {
        const float height = std::clamp((stops[row].y - area.min.y) / area.Height(), 0.0F, 1.0F);
        const Color color = Lerp(slices.bottom, slices.top, height);
        for (uint32_t column = 0; column < side; column++) {
            mesh.vertices.push_back(
                {{stops[column].x, stops[row].y}, {uvs[column].x, uvs[row].y}, color});
        }
    }
    const auto isLeftOut = [&](uint32_t row, uint32_t column) {
        return isCut ? row > 0 && row < side - 2 && column > 0 && column < side - 2
                     : row == 1 && column == 1 && !slices.withCenter;
    };
    for (uint32_t row = 0; row + 1 < side; row++) {
        for (uint32_t column = 0; column + 1 < side; column++) {
            const uint32_t cell = first + row * side + column;
            if (!isLeftOut(row, column)) {
                mesh.JoinQuad(cell, cell + 1, cell + side + 1, cell + side);
            }
        }
    }
    if (isCut && slices.withCenter) {
        // The middle in one quad of a single texel.
        const uint32_t corner = first + side + 1;
        const uint32_t across = side - 3;
        for (const uint32_t at :
             {corner, corner + across, corner + across * (side + 1), corner + across * side}) {
            mesh.vertices.push_back({mesh.vertices[at].position, middle, mesh.vertices[at].color});
        }
        const auto added = uint32_t(mesh.vertices.size());
        mesh.JoinQuad(added - 4, added - 3, added - 2, added - 1);
    }
}

}  // namespace

namespace Shapes {

void AddBox(UiMesh& mesh, const Area& area, const BoxStyle& style, Color top, Color bottom) {
    if (area.IsEmpty()) {
        return;
    }
    const BoxStamp stamp(area.Size(), style, mesh.pixelScale);
    if (style.radius == 0 && !stamp.HasTrim()) {
        mesh.AddQuad(area, {}, top);
        mesh.vertices[0].color = mesh.vertices[1].color = bottom;
        return;
    }
    mesh.texture = &Atlas::Shared().Texture();
    if (!style.hollow) {
        // The cut's corners would take colours of their own, rounded, between those of a gradient.
        const Vec2 plain = top == bottom ? stamp.WhiteBody() : Vec2(0);
        AddSliced(mesh, area, stamp.size, stamp.Body(), {top, bottom, true, plain});
        if (top.a >= 1 && bottom.a >= 1) {
            mesh.opaque = stamp.WholeBody(area, mesh.pixelScale);
        }
    }
    if (stamp.HasTrim()) {
        const Color plain = kWhite.WithAlpha(top.a);
        AddSliced(mesh, area, stamp.size, stamp.Trim(),
                  {plain, plain, /*withCenter=*/false, stamp.ClearTrim()});
    }
}

void AddSunburst(UiMesh& mesh, const Area& area, const Sunburst& sunburst) {
    constexpr int wedgeCount = 36;
    constexpr float middleRing = 0.42F;
    // A wedge's far side is straight, so it must start a little beyond the farthest corner.
    constexpr float overreach = 1.01F;
    const Vec2 focus = area.At(sunburst.focus);
    const float reach = glm::length(glm::max(focus - area.min, area.max - focus)) * overreach;

    for (int wedge = 0; wedge < wedgeCount; wedge++) {
        const float lightness = wedge % 2 * sunburst.contrast;
        const auto lit = [&](Color color, float share) {
            return Lerp(color, Color{1, 1, 1, color.a}, lightness * share);
        };
        const auto first = uint32_t(mesh.vertices.size());
        mesh.vertices.push_back({focus, {}, sunburst.center});
        for (const int side : {wedge, (wedge + 1) % wedgeCount}) {
            const float angle = glm::radians(sunburst.degrees + side * 360.0F / wedgeCount);
            const Vec2 ray = Vec2(std::cos(angle), std::sin(angle)) * reach;
            mesh.vertices.push_back({focus + ray * middleRing, {}, lit(sunburst.middle, 1)});
            mesh.vertices.push_back({focus + ray, {}, lit(sunburst.edge, 0.4F)});
        }
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 3});
        mesh.JoinQuad(first + 1, first + 2, first + 4, first + 3);
    }
    mesh.KeepInside(area);
    // Every other ray is lighter, so the sides are where a turn changes more than a shade.
    const std::array<float, 19> look{
        area.min.x,        area.min.y,        area.max.x,        area.max.y,
        sunburst.center.r, sunburst.center.g, sunburst.center.b, sunburst.center.a,
        sunburst.middle.r, sunburst.middle.g, sunburst.middle.b, sunburst.middle.a,
        sunburst.edge.r,   sunburst.edge.g,   sunburst.edge.b,   sunburst.edge.a,
        sunburst.focus.x,  sunburst.focus.y,  sunburst.contrast};
    std::uint64_t digest = 0xCBF29CE484222325ULL;
    for (const float value : look) {
        digest = (digest ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001B3ULL;
    }
    mesh.turn = UiMesh::Turn{focus, sunburst.degrees, wedgeCount, digest};
}

int64_t KeyOf(Color color) {
    return glm::packUnorm4x8({color.r, color.g, color.b, color.a});
}

}  // namespace Shapes
