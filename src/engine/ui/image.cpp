#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/content/register.h"
#include "engine/render/gl.h"
#include "engine/ui/paint/shapes.h"
#include "engine/ui/theme.h"

REGISTER(Image)
REGISTER(Box)

namespace {

Area Fitted(const Area& area, float aspect, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) {
        return area;
    }
    const float byWidth = area.Width() / aspect;
    const float height = fit == Image::Fit::Contain ? std::min(area.Height(), byWidth)
                                                    : std::max(area.Height(), byWidth);
    return Area::Around(area.Center(), {height * aspect, height});
}

/// A picture cut to round corners, as it was last cut: a page of portraits shows the same ones
/// frame after frame.
struct RoundedPicture {
    std::array<UiVertex, 4> quad;
    Area area;
    float radius = 0;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    bool IsFor(const UiMesh& mesh, const Area& cut, float cutRadius) const {
        return std::memcmp(quad.data(), mesh.vertices.data(), sizeof(quad)) == 0 && area == cut &&
               radius == cutRadius;
    }
};

/// The cuts are not smoothed, as a picture with round corners lies under a frame.
void CutCorners(UiMesh& mesh, const Area& area, float radius) {
    constexpr int kCuts = 32;
    radius = std::min({radius, area.Width() / 2, area.Height() / 2});
    const Area centers = area.Grown(-radius);
    for (int i = 0; i < kCuts; i++) {
        const float angle = 2 * kPi * i / kCuts;
        const Vec2 outward(std::cos(angle), std::sin(angle));
        mesh.KeepSide(centers.At(glm::step(0.0F, outward)) + outward * radius, -outward);
    }
}

/// `CutCorners`, for a mesh that holds a picture's quad alone.
void RoundCorners(UiMesh& mesh, const Area& area, float radius) {
    constexpr size_t kKept = 64;
    static std::vector<RoundedPicture> kept;
    static size_t next = 0;
    if (mesh.vertices.size() != 4) {
        CutCorners(mesh, area, radius);
        return;
    }
    const auto known = std::ranges::find_if(
        kept, [&](const RoundedPicture& it) { return it.IsFor(mesh, area, radius); });
    if (known != kept.end()) {
        mesh.vertices = known->vertices;
        mesh.indices = known->indices;
        return;
    }
    RoundedPicture picture{
        {mesh.vertices[0], mesh.vertices[1], mesh.vertices[2], mesh.vertices[3]}, area, radius};
    CutCorners(mesh, area, radius);
    picture.vertices = mesh.vertices;
    picture.indices = mesh.indices;
    if (kept.size() < kKept) {
        kept.push_back(std::move(picture));
    } else {
        kept[next++ % kKept] = std::move(picture);
    }
}

/// A digest of everything but a turn that decides a mesh's pixels.
std::uint64_t LookOf(const UiMesh& mesh) {
    std::uint64_t digest = 0xCBF29CE484222325ULL;
    const auto add = [&](std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) {
            digest = (digest ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001B3ULL;
        }
    };
    add(std::as_bytes(std::span(mesh.vertices)));
    add(std::as_bytes(std::span(mesh.indices)));
    const std::array<std::uint64_t, 3> picture{std::bit_cast<std::uintptr_t>(mesh.texture),
                                               mesh.texture ? mesh.texture->Stamp() : 0,
                                               std::bit_cast<std::uint32_t>(mesh.pixelScale)};
    add(std::as_bytes(std::span(picture)));
    return digest;
}

}  // namespace

Area Image::FilledPart(const Area& area) const {
    if (fill == Fill::Radial) {
        return area;
    }
    const int axis = fill == Fill::Horizontal ? 0 : 1;
    const float hidden = area.Size()[axis] * (1 - Clamp01(fillAmount));
    Area part = area;
    if (fillReversed) {
        part.min[axis] += hidden;
    } else {
        part.max[axis] -= hidden;
    }
    return part;
}

void Image::CutRadialFill(UiMesh& mesh, const Area& area) const {
    if (fill == Fill::Radial && fillAmount < 1) {
        mesh.KeepSector(area.Center(), Clamp01(fillAmount), !fillReversed);
    }
}

void Image::BuildMesh(UiMesh& mesh, const Area& area) {
    if (!ShownSprite() || area.IsEmpty() || fillAmount <= 0) {
        return;
    }
    const float pixels = std::max(area.Width(), area.Height()) * mesh.pixelScale;
    const Sprite::View view = ShownSprite()->Rasterize(pixels, border * mesh.pixelScale,
                                                       borderColor.value_or(Theme::Ink()));
    if (view.texture == nullptr) {
        return;
    }
    const Area picture = Fitted(area, view.aspect, fit);
    const Area quad{picture.At(-view.overhang), picture.At(1.0F + view.overhang)};
    mesh.texture = view.texture;
    mesh.AddQuad(quad, view.uv, color);

    if (fit == Fit::Cover || radius > 0) {
        // One pixel in, so that the hard edge hides under a frame's smooth one.
        const float inset = radius > 0 ? 1 / mesh.pixelScale : 0;
        RoundCorners(mesh, picture.Intersection(area).Grown(-inset), radius);
    }
    if (fillAmount < 1) {
        mesh.KeepInside(FilledPart(quad));
        CutRadialFill(mesh, area);
    } else if (rays > 0 && fit != Fit::Cover && radius <= 0) {
        KeepRays(mesh, picture, quad, view.uv);
    }
}

void Image::KeepRays(UiMesh& mesh, const Area& picture, const Area& quad, const Area& uv) const {
    const float pixels = picture.Width() * mesh.pixelScale;
    constexpr float kSquareness = 0.01F;
    if (rayDegrees <= 0 || rayDegrees >= 360.0F / float(rays) || pixels <= 0 ||
        std::abs(picture.Width() - picture.Height()) > kSquareness * picture.Width()) {
        return;
    }
    // Each ray's side is smoothed over a pixel, and a texel more is blended in; beyond that the
    // picture is clear. Near the middle the rays and their margins meet, so it is drawn whole.
    const float margin = 2.5F / pixels;
    const float half = glm::radians(rayDegrees / 2);
    const auto widthAt = [&](float reach) {
        return reach * std::tan(half) + margin / std::cos(half);
    };
    float inner = 0;
    for (float reach = margin; reach < 0.5F; reach += margin) {
        // Apart from the next ray's margin at this reach.
        if (std::atan(widthAt(reach) / reach) < glm::radians(180.0F / float(rays)) - half / 4) {
            inner = reach;
            break;
        }
    }
    if (inner <= 0) {
        return;
    }
    const Color color = mesh.vertices.front().color;
    const auto vertex = [&](Vec2 at) {
        const Vec2 position = picture.Center() + at * picture.Size();
        return UiVertex{position, uv.At((position - quad.min) / quad.Size()), color};
    };
    mesh.vertices.clear();
    mesh.indices.clear();
    mesh.isRigid = true;
    mesh.vertices.push_back(vertex(Vec2(0)));
    for (int ray = 0; ray < rays; ++ray) {
        const float angle = glm::radians(90.0F + 360.0F * float(ray) / float(rays));
        const Vec2 along(std::cos(angle), std::sin(angle));
        const Vec2 across(-along.y, along.x);
        const auto first = uint32_t(mesh.vertices.size());
        for (const float reach : {inner, 0.5F}) {
            mesh.vertices.push_back(vertex(along * reach - across * widthAt(reach)));
            mesh.vertices.push_back(vertex(along * reach + across * widthAt(reach)));
        }
        mesh.JoinQuad(first, first + 2, first + 3, first + 1);
    }
    // The middle, as a fan through every ray's inner corners, which the rays' quads share.
    for (int ray = 0; ray < rays; ++ray) {
        const auto at = uint32_t(1 + 4 * ray);
        const auto next = uint32_t(1 + 4 * ((ray + 1) % rays));
        mesh.indices.insert(mesh.indices.end(), {0, at, at + 1, 0, at + 1, next});
    }
    // A turn of the picture then changes only what its rays' sides pass over.
    mesh.turn =
        UiMesh::Turn{picture.Center(), 90.0F - rayDegrees / 2, rays, LookOf(mesh), rayDegrees};
}

void Box::BuildMesh(UiMesh& mesh, const Area& area) {
    if (ShownSprite() || fillAmount <= 0) {
        Image::BuildMesh(mesh, area);
        return;
    }
    const BoxStyle style{radius, border, borderColor.value_or(Theme::Ink()), light, lip,
                         shadow, hollow};
    const Color bottom = gradient > 0 ? Lerp(color, Theme::Deepen(color), gradient) : color;
    // A linear fill shortens the box instead of cutting it, so that a bar keeps its round end.
    Shapes::AddBox(mesh, FilledPart(area), style, color, bottom);
    CutRadialFill(mesh, area);
}
