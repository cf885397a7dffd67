#include "engine/ui/paint/painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 pixelSize;
out highp vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / pixelSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFlatShader = R"(
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in highp vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(picture, uv) * color;
})";

// A cool grey, which sits better on the violet screens than a neutral one.
constexpr std::string_view kGreyShader = R"(
uniform sampler2D picture;
in highp vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    vec4 shown = texture(picture, uv) * color;
    result = vec4(dot(shown.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.8, 0.78, 0.9), shown.a);
})";

// Pixel for pixel, so that a picture of a layer lays down exactly what drawing it would have.
constexpr std::string_view kLayerVertexShader = R"(
layout(location = 0) in vec2 position;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr std::string_view kLayerShader = R"(
uniform sampler2D picture;
out vec4 result;
void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
})";

// The layer laid over an opaque shape by the blending that `LayOver` does: the shape's colour in
// the screen's own steps, then the layer's share of every pixel added.
constexpr std::string_view kUnderShader = R"(
uniform sampler2D picture;
in vec4 color;
out vec4 result;
void main() {
    vec4 upper = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
    result = upper + (1.0 - upper.a) * (floor(color * 255.0 + 0.5) / 255.0);
})";

/// As `glm::packUnorm4x8`, to the same bits, a few times faster: every vertex of every frame's
/// meshes is packed.
std::uint32_t PackColor(const glm::vec4& color) {
    const auto channel = [](float value) {
        const float scaled = (value > 0 ? (value < 1 ? value : 1.0F) : 0.0F) * 255.0F;
        // Halves away from zero, as `std::round`: the fraction of a number this small is exact.
        const auto whole = static_cast<std::uint32_t>(scaled);
        return whole + (scaled - float(whole) >= 0.5F ? 1U : 0U);
    };
    return channel(color.r) | channel(color.g) << 8U | channel(color.b) << 16U |
           channel(color.a) << 24U;
}

/// Off a half, so that rounding noise cannot send the two edges of a letter different ways.
constexpr float kSnapBias = 0.53F;

/// Whether a triangle is the inside of a large box, which shows a single white texel. Leaving the
/// texture out there makes its pixels five times cheaper, and pays for a draw call of its own.
bool IsLargeAndPlain(const UiMesh& mesh, std::span<const uint32_t> triangle) {
    constexpr float kFewestPixels = 2500;
    const UiVertex& a = mesh.vertices[triangle[0]];
    const UiVertex& b = mesh.vertices[triangle[1]];
    const UiVertex& c = mesh.vertices[triangle[2]];
    if (a.uv != b.uv || a.uv != c.uv) {
        return false;
    }
    const glm::mat2 sides(b.position - a.position, c.position - a.position);
    return std::abs(glm::determinant(sides * mesh.pixelScale)) / 2 >= kFewestPixels;
}

/// The whole pixels inside a plain quad, as a box's body is, when its corners are a rectangle's.
std::optional<Area> RectangleOf(std::span<const Vec2, 4> quad) {
    Area bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& point : quad) {
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    unsigned corners = 0;
    for (const Vec2& point : quad) {
        const bool isOnX = point.x == bounds.min.x || point.x == bounds.max.x;
        const bool isOnY = point.y == bounds.min.y || point.y == bounds.max.y;
        if (!isOnX || !isOnY) {
            return std::nullopt;
        }
        corners |=
            1U << ((point.x == bounds.min.x ? 0U : 1U) + (point.y == bounds.min.y ? 0U : 2U));
    }
    const Area inside{glm::ceil(bounds.min), glm::floor(bounds.max)};
    return corners == 0b1111 && !inside.IsEmpty() ? std::optional(inside) : std::nullopt;
}

/// What of `area` lies outside every one of `covers`, in rectangles.
std::vector<Area> Uncovered(const Area& area, std::span<const Area> covers) {
    std::vector<Area> left{area};
    for (const Area& cover : covers) {
        std::vector<Area> next;
        for (const Area& piece : left) {
            const Area common = piece.Intersection(cover);
            if (common.IsEmpty()) {
                next.push_back(piece);
                continue;
            }
            for (const Area& part :
                 {Area{piece.min, {piece.max.x, common.min.y}},
                  Area{{piece.min.x, common.max.y}, piece.max},
                  Area{{piece.min.x, common.min.y}, {common.min.x, common.max.y}},
                  Area{{common.max.x, common.min.y}, {piece.max.x, common.max.y}}}) {
                if (!part.IsEmpty()) {
                    next.push_back(part);
                }
            }
        }
        left = std::move(next);
        if (left.empty()) {
            break;
        }
    }
    return left;
}

/// The same pixels as `areas`, in rectangles that do not overlap.
std::vector<Area> Apart(std::span<const Area> areas) {
    std::vector<Area> apart;
    for (const Area& area : areas) {
        const std::vector<Area> left = Uncovered(area, apart);
        apart.insert(apart.end(), left.begin(), left.end());
    }
    return apart;
}

/// A triangle, cut by lines.
template <typename Vertex>
struct Polygon {
    std::array<Vertex, 8> corners;
    size_t count = 0;
};

std::uint32_t MixColor(std::uint32_t from, std::uint32_t to, float t) {
    return PackColor(glm::mix(glm::unpackUnorm4x8(from), glm::unpackUnorm4x8(to), t));
}

glm::vec4 MixColor(const glm::vec4& from, const glm::vec4& to, float t) {
    return glm::mix(from, to, t);
}

/// What of a convex polygon lies on the side of the line through `point` that `normal` faces, or
/// within `margin` behind it; colours and picture places are interpolated where the line cuts.
/// Where two polygons share a side, the line cuts it in the same place for both, whichever way
/// round they go, so that no pixel along it is left out or drawn twice.
template <typename Vertex>
Polygon<Vertex> KeptSide(const Polygon<Vertex>& polygon, Vec2 point, Vec2 normal, float margin) {
    Polygon<Vertex> kept;
    const auto depth = [&](const Vertex& it) {
        return glm::dot(it.position - point, normal) + margin;
    };
    for (size_t i = 0; i < polygon.count && kept.count + 2 <= kept.corners.size(); ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        if (depth(from) >= 0) {
            kept.corners[kept.count++] = from;
        }
        if ((depth(from) >= 0) != (depth(to) >= 0)) {
            const bool isInOrder =
                std::tie(from.position.x, from.position.y) < std::tie(to.position.x, to.position.y);
            const Vertex& a = isInOrder ? from : to;
            const Vertex& b = isInOrder ? to : from;
            const float t = depth(a) / (depth(a) - depth(b));
            kept.corners[kept.count++] = {glm::mix(a.position, b.position, t),
                                          glm::mix(a.uv, b.uv, t), MixColor(a.color, b.color, t)};
        }
    }
    return kept;
}

/// Mixes words into a digest; collisions between two frames' meshes are what it must avoid.
class Digest {
public:
    void Add(std::uint64_t word) {
        constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ULL;
        value = (value ^ word) * kOdd;
        value ^= value >> 29U;
    }
    /// A word at a time: every mesh of every frame goes through here.
    void Add(std::span<const std::byte> bytes) {
        size_t at = 0;
        for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, sizeof(word));
            Add(word);
        }
        std::uint64_t rest = 0;
        if (at < bytes.size()) {
            std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
        }
        Add(rest ^ bytes.size());
    }
    void Add(const Area& area) { Add(std::as_bytes(std::span(&area, 1))); }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0xCBF29CE484222325ULL;
};

/// Smaller opaque shapes would cut what changed into more pieces than they save.
constexpr float kFewestCoveredPixels = 4096;

/// The whole pixels whose centres can lie in the triangles.
Area PixelsAround(std::span<const Vec2> points, const Area& clip) {
    Area bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& point : points) {
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    bounds = {glm::floor(bounds.min), glm::ceil(bounds.max)};
    return bounds.Intersection({glm::round(clip.min), glm::round(clip.max)});
}

float SizeOf(const Area& area) {
    return area.IsEmpty() ? 0 : area.Width() * area.Height();
}

Area Union(const Area& a, const Area& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Touch(const Area& a, const Area& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// A rectangle of the screen, and whether any mesh of a layer reaches into it.
struct Part {
    Area area;
    bool isReached = false;
};

/// Joins rectangles that touch where the rectangle around both adds few pixels, and all of them
/// once there are many, since each costs a pass over the meshes there. A screen of cards that
/// each bob a badge or an arrow shows a few dozen; a label that bobs beside a breathing hero
/// would double what is drawn again if the two were joined.
std::vector<Area> Merged(std::vector<Area> areas, const Area& screen) {
    constexpr size_t kMostAreas = 32;
    constexpr float kLargestShare = 0.5F;
    // About what drawing a rectangle on its own costs beyond its pixels.
    constexpr float kPixelsOfAPass = 1024;
    const auto isWorthJoining = [](const Area& a, const Area& b) {
        return Touch(a, b) && SizeOf(Union(a, b)) <= SizeOf(a) + SizeOf(b) + kPixelsOfAPass;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size() && !joined; ++i) {
            for (size_t j = i + 1; j < areas.size() && !joined; ++j) {
                if (isWorthJoining(areas[i], areas[j])) {
                    areas[i] = Union(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }
    float covered = 0;
    for (const Area& area : areas) {
        covered += SizeOf(area);
    }
    if (areas.size() > kMostAreas || covered > kLargestShare * SizeOf(screen)) {
        return {screen};
    }
    return areas;
}

/// The screen in rectangles of whole tiles, each either reached by some of the meshes or by none.
std::vector<Part> PartsReached(std::span<const PaintedMesh> meshes, glm::ivec2 pixelSize) {
    constexpr int kTile = 32;
    const glm::ivec2 tiles = (pixelSize + kTile - 1) / kTile;
    std::vector<bool> isReached(size_t(tiles.x) * size_t(tiles.y));
    for (const PaintedMesh& mesh : meshes) {
        const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(mesh.bounds.min / float(kTile))),
                                            glm::ivec2(0), tiles);
        const glm::ivec2 end =
            glm::clamp(glm::ivec2(glm::ceil(mesh.bounds.max / float(kTile))), glm::ivec2(0), tiles);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                isReached[size_t(y) * size_t(tiles.x) + size_t(x)] = true;
            }
        }
    }
    // Runs along each row of tiles, joined with the same run of the row below.
    std::vector<Part> parts;
    std::vector<size_t> open;
    for (int y = 0; y < tiles.y; ++y) {
        std::vector<size_t> next;
        for (int x = 0; x < tiles.x;) {
            const bool reached = isReached[size_t(y) * size_t(tiles.x) + size_t(x)];
            int end = x + 1;
            while (end < tiles.x &&
                   isReached[size_t(y) * size_t(tiles.x) + size_t(end)] == reached) {
                ++end;
            }
            const Area area{
                Vec2(float(x * kTile), float(y * kTile)),
                glm::min(Vec2(float(end * kTile), float((y + 1) * kTile)), Vec2(pixelSize))};
            const auto below = std::ranges::find_if(open, [&](size_t it) {
                return parts[it].isReached == reached && parts[it].area.min.x == area.min.x &&
                       parts[it].area.max.x == area.max.x;
            });
            if (below != open.end()) {
                parts[*below].area.max.y = area.max.y;
                next.push_back(*below);
            } else {
                next.push_back(parts.size());
                parts.push_back({area, reached});
            }
            x = end;
        }
        open = std::move(next);
    }
    return parts;
}

}  // namespace

bool AnyChanged(std::span<const PaintedMesh> before, std::span<const PaintedMesh> now) {
    return !std::ranges::equal(before, now, {}, &PaintedMesh::digest, &PaintedMesh::digest) ||
           !std::ranges::equal(before, now, {}, &PaintedMesh::bounds, &PaintedMesh::bounds) ||
           std::ranges::any_of(now, [](const PaintedMesh& it) { return !it.redrawn.IsEmpty(); });
}

std::vector<Area> ChangedAreas(std::span<const PaintedMesh> before,
                               std::span<const PaintedMesh> now, const Area& screen) {
    if (!AnyChanged(before, now)) {
        return {};
    }
    // Each mesh of this frame is matched with the first unmatched one of the last that leaves the
    // same pixels. What is not matched shows or hides its rectangle. Matched meshes that changed
    // their order may change whatever they overlap, which is not worth working out.
    std::multimap<std::uint64_t, size_t> unmatched;
    for (size_t i = 0; i < before.size(); ++i) {
        unmatched.emplace(before[i].digest, i);
    }
    // A change, and the place in its frame's order of the mesh that made it.
    struct Change {
        Area area;
        size_t at = 0;
        bool isBefore = false;
    };
    // What a mesh that stood still fills opaque, with its place in both frames.
    struct Cover {
        Area area;
        size_t now = 0;
        size_t before = 0;
    };
    std::vector<bool> isMatched(before.size());
    std::vector<Change> changes;
    std::vector<Cover> covers;
    std::optional<size_t> lastMatch;
    for (size_t at = 0; at < now.size(); ++at) {
        const PaintedMesh& mesh = now[at];
        const auto found = unmatched.find(mesh.digest);
        if (found == unmatched.end() || before[found->second].bounds != mesh.bounds) {
            changes.push_back({mesh.bounds, at});
            continue;
        }
        if (lastMatch && found->second < *lastMatch) {
            return {screen};
        }
        lastMatch = found->second;
        isMatched[found->second] = true;
        if (!mesh.redrawn.IsEmpty()) {
            changes.push_back({mesh.redrawn, at});
        } else {
            for (const Area& opaque : mesh.opaque) {
                if (SizeOf(opaque) >= kFewestCoveredPixels) {
                    covers.push_back({opaque, at, found->second});
                }
            }
        }
        unmatched.erase(found);
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (!isMatched[i]) {
            changes.push_back({before[i].bounds, i, true});
        }
    }
    std::vector<Area> changed;
    std::vector<Area> over;
    for (const Change& change : changes) {
        const Area area = change.area.Intersection(screen);
        if (area.IsEmpty()) {
            continue;
        }
        over.clear();
        for (const Cover& cover : covers) {
            if ((change.isBefore ? cover.before : cover.now) > change.at) {
                over.push_back(cover.area);
            }
        }
        for (const Area& part : Uncovered(area, over)) {
            changed.push_back(part);
        }
    }
    return changed.empty() ? changed : Merged(std::move(changed), screen);
}

std::optional<std::vector<Sweep>> SweepsBetween(std::span<const PaintedMesh> before,
                                                std::span<const PaintedMesh> now) {
    if (before.size() != now.size()) {
        return std::nullopt;
    }
    std::vector<Sweep> sweeps;
    for (size_t i = 0; i < now.size(); ++i) {
        const PaintedMesh& was = before[i];
        const PaintedMesh& is = now[i];
        if (!was.redrawn.IsEmpty() || !is.redrawn.IsEmpty() || was.bounds != is.bounds) {
            return std::nullopt;
        }
        if (was.digest == is.digest && was.turn == is.turn) {
            continue;
        }
        if (!was.turn || !is.turn || was.turn->sides <= 0) {
            return std::nullopt;
        }
        PaintedMesh::Turn same = *is.turn;
        same.degrees = was.turn->degrees;
        const float turned = std::remainder(is.turn->degrees - was.turn->degrees, 360.0F);
        if (same != *was.turn || turned == 0 ||
            std::abs(turned) >= 180.0F / float(was.turn->sides)) {
            return std::nullopt;
        }
        sweeps.push_back({*was.turn, was.turn->degrees + turned});
    }
    return sweeps;
}

Painter::Painter()
    : flat(kVertexShader, kFlatShader),
      textured(kVertexShader, kTexturedShader),
      grey(kVertexShader, kGreyShader),
      layer(kLayerVertexShader, kLayerShader),
      under(kVertexShader, kUnderShader),
      geometry(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                                {2, offsetof(Vertex, uv)},
                                {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}}),
      wholeScreen(sizeof(Vec2), {{2, 0}}),
      swept(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                             {2, offsetof(Vertex, uv)},
                             {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}}),
      pieces(sizeof(CutVertex), {{2, offsetof(CutVertex, position)},
                                 {2, offsetof(CutVertex, uv)},
                                 {4, offsetof(CutVertex, color)}}),
      quads(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                             {2, offsetof(Vertex, uv)},
                             {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}}) {
    wholeScreen.Upload(std::vector<Vec2>{{-1, -1}, {3, -1}, {-1, 3}},
                       std::array<std::uint32_t, 3>{0, 1, 2});
}

void Painter::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    painted.clear();
    covers.clear();
    reaches.clear();
    upperBatch = upperMesh = 0;
}

void Painter::StartUpperLayer() {
    upperBatch = batches.size();
    upperMesh = painted.size();
}

void Painter::Add(const UiMesh& mesh, const PaintState& state) {
    if (mesh.indices.empty()) {
        return;
    }
    Material material{mesh.texture, state.isGrey, /*blends=*/mesh.texture && state.isGrey,
                      state.clip};
    const auto first = uint32_t(vertices.size());
    std::vector<Vec2> corners;
    corners.reserve(mesh.vertices.size());
    bool isOpaque = true;
    for (const UiVertex& vertex : mesh.vertices) {
        Vec2 position = state.toScreen * vertex.position;
        if (state.snaps && mesh.texture && !mesh.isRigid) {
            position.y = std::floor(position.y + kSnapBias);
        }
        const Color color = vertex.color * state.tint;
        const glm::vec4 premultiplied = glm::vec4(color.r, color.g, color.b, 1) * color.a;
        vertices.push_back({position, vertex.uv, PackColor(premultiplied)});
        corners.push_back(position);
        material.blends |= color.a < 1;
        isOpaque &= color.a >= 1;
    }

    Digest digest;
    digest.Add(std::as_bytes(std::span(vertices).subspan(first)));
    digest.Add(std::as_bytes(std::span(mesh.indices)));
    // A texture drawn again in parts tells where it changed instead.
    digest.Add(!mesh.texture  ? 0
               : mesh.redrawn ? std::bit_cast<std::uintptr_t>(mesh.texture)
                              : mesh.texture->Stamp());
    digest.Add(state.isGrey);
    digest.Add(std::bit_cast<std::uint32_t>(mesh.pixelScale));
    digest.Add(state.clip);
    const Area bounds = PixelsAround(corners, state.clip);
    if (bounds.IsEmpty()) {
        return;
    }
    const auto onScreen = [&](const std::optional<Area>& part) {
        if (!part || part->IsEmpty()) {
            return Area{};
        }
        const std::array<Vec2, 4> around{state.toScreen * part->min, state.toScreen * part->max,
                                         state.toScreen * Vec2(part->min.x, part->max.y),
                                         state.toScreen * Vec2(part->max.x, part->min.y)};
        const Area pixels = PixelsAround(around, state.clip).Intersection(bounds);
        return pixels.IsEmpty() ? Area{} : pixels;
    };
    std::optional<PaintedMesh::Turn> turn;
    if (mesh.turn) {
        Digest still;
        still.Add(std::as_bytes(std::span(&state.toScreen, 1)));
        still.Add(std::as_bytes(std::span(&state.tint, 1)));
        still.Add(state.clip);
        still.Add(state.isGrey);
        still.Add(std::bit_cast<std::uint32_t>(mesh.pixelScale));
        still.Add(mesh.turn->look);
        turn = PaintedMesh::Turn{state.toScreen * mesh.turn->focus,
                                 state.toScreen.x,
                                 state.toScreen.y,
                                 mesh.turn->degrees,
                                 mesh.turn->sides,
                                 still.Value(),
                                 mesh.turn->spread};
    }
    painted.push_back({digest.Value(), bounds, onScreen(mesh.redrawn), turn});
    reaches.push_back(mesh.reach ? std::optional(onScreen(mesh.reach)) : std::nullopt);
    if (!material.blends && !state.isGrey) {
        NoteCovers(mesh, corners, state.clip);
    }
    // Only where the mesh stands upright do its rectangles stay rectangles. A picture at rest may
    // be moved by up to a pixel onto a whole row, so a pixel is given up all round. Every cover
    // is looked at for every mesh under it in each frame, so small ones are not worth noting.
    if (isOpaque && state.toScreen.x.y == 0 && state.toScreen.y.x == 0) {
        const Area inside{glm::ceil(state.clip.min), glm::floor(state.clip.max)};
        for (const Area& part : mesh.opaque) {
            const Area pixels = state.toScreen.Bounds(part);
            const Area cover =
                Area{glm::ceil(pixels.min) + 1.0F, glm::floor(pixels.max) - 1.0F}.Intersection(
                    inside);
            if (!part.IsEmpty() && SizeOf(cover) >= kFewestCoveredPixels) {
                NoteCover(cover);
            }
        }
    }

    if (!mesh.texture || state.isGrey) {
        Append(material, mesh.indices, first, bounds);
        return;
    }

    std::vector<uint32_t> rest;
    const Material plain{nullptr, false, material.blends, state.clip};
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::span triangle = std::span(mesh.indices).subspan(i, 3);
        if (IsLargeAndPlain(mesh, triangle)) {
            Append(plain, triangle, first, bounds);
        } else {
            rest.insert(rest.end(), triangle.begin(), triangle.end());
        }
    }
    material.blends = true;
    Append(material, rest, first, bounds);
}

/// The rectangles of quads, joined as `UiMesh::JoinQuad` joins them, that an opaque mesh fills
/// with colour alone.
void Painter::NoteCovers(const UiMesh& mesh, std::span<const Vec2> corners, const Area& clip) {
    const std::vector<uint32_t>& at = mesh.indices;
    const Area inside{glm::ceil(clip.min), glm::floor(clip.max)};
    for (size_t i = 0; i + 6 <= at.size(); i += 3) {
        const std::span first = std::span(at).subspan(i, 3);
        const std::span second = std::span(at).subspan(i + 3, 3);
        if (first[0] != second[0] || first[2] != second[1] ||
            (mesh.texture && (!IsLargeAndPlain(mesh, first) || !IsLargeAndPlain(mesh, second)))) {
            continue;
        }
        const std::array quad{corners[first[0]], corners[first[1]], corners[first[2]],
                              corners[second[2]]};
        if (const std::optional<Area> filled = RectangleOf(quad)) {
            NoteCover(filled->Intersection(inside));
        }
        i += 3;
    }
}

void Painter::NoteCover(const Area& cover) {
    if (cover.IsEmpty()) {
        return;
    }
    covers.emplace_back(painted.size() - 1, cover);
    std::array<Area, 2>& largest = painted.back().opaque;
    if (SizeOf(cover) > SizeOf(largest[1])) {
        largest[1] = cover;
        if (SizeOf(largest[1]) > SizeOf(largest[0])) {
            std::swap(largest[0], largest[1]);
        }
    }
}

std::vector<bool> Painter::Hidden() const {
    std::vector<bool> hidden(painted.size());
    std::vector<Area> above;
    std::vector<Area> over;
    auto cover = covers.rbegin();
    for (size_t i = painted.size(); i-- > 0;) {
        if (reaches[i]) {
            over.clear();
            for (const Area& it : above) {
                if (!it.Intersection(*reaches[i]).IsEmpty()) {
                    over.push_back(it);
                }
            }
            hidden[i] =
                reaches[i]->IsEmpty() || (!over.empty() && Uncovered(*reaches[i], over).empty());
        }
        for (; cover != covers.rend() && cover->first == i; ++cover) {
            above.push_back(cover->second);
        }
    }
    return hidden;
}

std::vector<Area> Painter::OutsideUpperCovers(const Area& area) const {
    // Smaller ones would cut the area into more pieces than they save.
    constexpr float kFewestPixels = 20000;
    std::vector<Area> large;
    for (const auto& [mesh, cover] : covers) {
        if (mesh >= upperMesh && SizeOf(cover) >= kFewestPixels) {
            large.push_back(cover);
        }
    }
    return Uncovered(area, large);
}

void Painter::Append(const Material& material, std::span<const uint32_t> added, uint32_t offset,
                     const Area& bounds) {
    if (batches.size() == upperBatch || batches.back().material != material) {
        batches.push_back({material, int(indices.size())});
    }
    batches.back().indexCount += int(added.size());
    batches.back().bounds = Union(batches.back().bounds, bounds);
    for (const uint32_t index : added) {
        indices.push_back(offset + index);
    }
}

void Painter::Draw(glm::ivec2 pixelSize) {
    if (batches.empty()) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    geometry.Upload(vertices, indices, GL_STREAM_DRAW);
    for (const Batch& batch : batches) {
        Use(batch.material, pixelSize, batch.material.clip);
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Painter::DrawInside(glm::ivec2 pixelSize, std::span<const Area> areas, Layers layers) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const std::vector<Area> apart = Apart(areas);
    Area around{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Area& area : apart) {
        around = Union(around, area);
    }
    Fill(pixelSize, apart, layers == Layers::Upper ? kClear : kBlack);
    const auto first = static_cast<std::ptrdiff_t>(layers == Layers::Upper ? upperBatch : 0);
    const auto end =
        static_cast<std::ptrdiff_t>(layers == Layers::Lower ? upperBatch : batches.size());
    // Each batch is drawn once, cut to the areas: the rasteriser pays for every call and every
    // triangle set up, however little of it a scissor lets through.
    std::vector<CutVertex> cut;
    std::vector<std::pair<const Batch*, size_t>> starts;
    for (const Batch& batch : std::span(batches.begin() + first, batches.begin() + end)) {
        if (!batch.bounds.Intersection(around).IsEmpty()) {
            starts.emplace_back(&batch, cut.size());
            CutInto(batch, apart, cut);
        }
    }
    std::vector<std::uint32_t> order(cut.size());
    std::iota(order.begin(), order.end(), 0);
    pieces.Upload(cut, order, GL_STREAM_DRAW);
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t start = starts[i].second;
        const size_t next = i + 1 < starts.size() ? starts[i + 1].second : cut.size();
        if (next > start) {
            const Material& material = starts[i].first->material;
            Use(material, pixelSize, material.clip.Intersection(around));
            pieces.Draw(int(start), int(next - start));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Painter::CutInto(const Batch& batch, std::span<const Area> areas,
                      std::vector<CutVertex>& cut) const {
    const auto add = [&](const Polygon<CutVertex>& polygon) {
        for (size_t corner = 2; corner < polygon.count; ++corner) {
            cut.insert(cut.end(),
                       {polygon.corners[0], polygon.corners[corner - 1], polygon.corners[corner]});
        }
    };
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
        Polygon<CutVertex> triangle;
        Area bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const uint32_t at : std::span(indices).subspan(size_t(i), 3)) {
            const Vertex& vertex = vertices[at];
            triangle.corners[triangle.count++] = {vertex.position, vertex.uv,
                                                  glm::unpackUnorm4x8(vertex.color)};
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        for (const Area& area : areas) {
            if (bounds.min.x >= area.max.x || bounds.max.x <= area.min.x ||
                bounds.min.y >= area.max.y || bounds.max.y <= area.min.y) {
                continue;
            }
            // Only the sides of the area that pass through the triangle cut it.
            Polygon<CutVertex> piece = triangle;
            if (bounds.min.x < area.min.x) {
                piece = KeptSide(piece, area.min, {1, 0}, 0);
            }
            if (bounds.min.y < area.min.y) {
                piece = KeptSide(piece, area.min, {0, 1}, 0);
            }
            if (bounds.max.x > area.max.x) {
                piece = KeptSide(piece, area.max, {-1, 0}, 0);
            }
            if (bounds.max.y > area.max.y) {
                piece = KeptSide(piece, area.max, {0, -1}, 0);
            }
            add(piece);
        }
    }
}

void Painter::LayOver(const gl::Texture& upper, std::span<const Area> areas) {
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    layer.Use();
    upper.Bind();
    for (const Area& area : areas) {
        Scissor(area);
        wholeScreen.Draw();
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

bool Painter::DrawUnder(glm::ivec2 pixelSize, const gl::Texture& upper,
                        std::span<const Area> areas) {
    if (!IsLowerOpaqueAndPlain()) {
        return false;
    }
    const std::span lower(batches.begin(),
                          batches.begin() + static_cast<std::ptrdiff_t>(upperBatch));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // Where no mesh of the upper layer reaches, its picture is clear and need not be read.
    const std::vector<Part> parts = PartsReached(std::span(painted).subspan(upperMesh), pixelSize);
    // Each piece is given only the triangles that reach it: the rasteriser sets up every
    // triangle of a call, however little of it the scissor lets through.
    struct Call {
        Area inside;
        int firstIndex;
        int indexCount;
    };
    std::array<std::vector<Call>, 2> calls;
    std::vector<std::uint32_t> reaching;
    for (const Area& area : areas) {
        for (const Part& part : parts) {
            const Area piece = part.area.Intersection(area);
            if (piece.IsEmpty()) {
                continue;
            }
            for (const Batch& batch : lower) {
                const Area inside =
                    batch.bounds.Intersection(piece).Intersection(batch.material.clip);
                if (inside.IsEmpty()) {
                    continue;
                }
                const auto start = int(reaching.size());
                for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
                    const std::span triangle = std::span(indices).subspan(size_t(i), 3);
                    const Vec2 a = vertices[triangle[0]].position;
                    const Vec2 b = vertices[triangle[1]].position;
                    const Vec2 c = vertices[triangle[2]].position;
                    if (Touch({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}, inside)) {
                        reaching.insert(reaching.end(), triangle.begin(), triangle.end());
                    }
                }
                calls[part.isReached ? 1 : 0].push_back(
                    {inside, start, int(reaching.size()) - start});
            }
        }
    }
    geometry.Upload(vertices, reaching, GL_STREAM_DRAW);
    for (const bool isReached : {false, true}) {
        const gl::Shader& shader = isReached ? under : flat;
        shader.Use();
        shader.Set("pixelSize", Vec2(pixelSize));
        if (isReached) {
            upper.Bind();
        }
        for (const Call& call : calls[isReached ? 1 : 0]) {
            Scissor(call.inside);
            geometry.Draw(call.firstIndex, call.indexCount);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    return true;
}

bool Painter::IsLowerOpaqueAndPlain() const {
    const std::span lower(batches.begin(),
                          batches.begin() + static_cast<std::ptrdiff_t>(upperBatch));
    return !lower.empty() && std::ranges::none_of(lower, [](const Batch& batch) {
        return batch.material.texture || batch.material.blends;
    });
}

bool Painter::DrawSwept(glm::ivec2 pixelSize, const gl::Texture& upper,
                        std::span<const Sweep> sweeps) {
    // Rays alone under the rest, as a backdrop is.
    if (!IsLowerOpaqueAndPlain() || upperMesh != 1 || sweeps.size() != 1) {
        return false;
    }
    const PaintedMesh::Turn& turn = sweeps[0].turn;
    const float turned = sweeps[0].toDegrees - turn.degrees;
    const float apart = 360.0F / float(turn.sides);
    const auto onScreen = [&](float degrees) {
        const float angle = glm::radians(degrees);
        return turn.x * std::cos(angle) + turn.y * std::sin(angle);
    };
    const float turnedOver = turn.x.x * turn.y.y - turn.x.y * turn.y.x;
    if (turnedOver == 0) {
        return false;
    }
    // Each side moved into the ray beside it, and the ray behind it grew by as much: drawing that
    // ray cut along the side's old line, and along no other, keeps the new line exactly as a
    // whole frame draws it. A little more of the ray is drawn, so that no pixel on the old line
    // is missed however the cut rounds.
    constexpr float kMargin = 0.5F;
    std::vector<Vertex> cut;
    std::vector<std::pair<size_t, size_t>> ranges;
    for (const Batch& batch : std::span(batches).first(upperBatch)) {
        const size_t start = cut.size();
        // The angle of each triangle's middle, as the mesh's own axes measure it.
        std::vector<float> angles;
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            const Vec2 middle =
                (vertices[indices[size_t(i)]].position + vertices[indices[size_t(i) + 1]].position +
                 vertices[indices[size_t(i) + 2]].position) /
                    3.0F -
                turn.focus;
            const Vec2 own(middle.x * turn.y.y - middle.y * turn.y.x,
                           turn.x.x * middle.y - turn.x.y * middle.x);
            angles.push_back(glm::degrees(std::atan2(own.y / turnedOver, own.x / turnedOver)));
        }
        for (int side = 0; side < turn.sides; ++side) {
            const float was = turn.degrees + float(side) * apart;
            const float is = was + turned;
            // The ray that grew lies behind the side's new place, as it turned.
            const float behind = turned > 0 ? is - apart : is;
            const Vec2 line = onScreen(was);
            Vec2 normal = glm::normalize(Vec2(-line.y, line.x));
            if (glm::dot(normal, onScreen(is)) < 0) {
                normal = -normal;
            }
            for (size_t triangle = 0; triangle < angles.size(); ++triangle) {
                if (std::remainder(angles[triangle] - behind, 360.0F) < 0 ||
                    std::remainder(angles[triangle] - behind, 360.0F) > apart) {
                    continue;
                }
                const size_t at = size_t(batch.firstIndex) + 3 * triangle;
                const Polygon<Vertex> polygon =
                    KeptSide(Polygon<Vertex>{{vertices[indices[at]], vertices[indices[at + 1]],
                                              vertices[indices[at + 2]]},
                                             3},
                             turn.focus, normal, kMargin);
                const std::span corners = std::span(polygon.corners).first(polygon.count);
                for (size_t corner = 2; corner < corners.size(); ++corner) {
                    cut.insert(cut.end(), {corners[0], corners[corner - 1], corners[corner]});
                }
            }
        }
        ranges.emplace_back(start, cut.size() - start);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    std::vector<std::uint32_t> order(cut.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = std::uint32_t(i);
    }
    swept.Upload(cut, order, GL_STREAM_DRAW);
    under.Use();
    under.Set("pixelSize", Vec2(pixelSize));
    upper.Bind();
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].second > 0) {
            Scissor(batches[i].material.clip.Intersection({Vec2(0), Vec2(pixelSize)}));
            swept.Draw(int(ranges[i].first), int(ranges[i].second));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    return true;
}

void Painter::Fill(glm::ivec2 pixelSize, std::span<const Area> areas, Color color) {
    if (areas.empty()) {
        return;
    }
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> order;
    Area around{Vec2(INFINITY), Vec2(-INFINITY)};
    const std::uint32_t packed = PackColor({color.r, color.g, color.b, color.a});
    for (const Area& area : areas) {
        const auto first = std::uint32_t(corners.size());
        for (const Vec2& corner :
             {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}) {
            corners.push_back({glm::round(corner), Vec2(0), packed});
        }
        order.insert(order.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        around = Union(around, area);
    }
    quads.Upload(corners, order, GL_STREAM_DRAW);
    glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    Scissor(around);
    flat.Use();
    flat.Set("pixelSize", Vec2(pixelSize));
    quads.Draw();
}

void Painter::Scissor(const Area& area) {
    const glm::ivec2 corner = glm::round(area.min);
    const glm::ivec2 extent = glm::max(glm::ivec2(glm::round(area.max)) - corner, 0);
    glScissor(corner.x, corner.y, extent.x, extent.y);
}

void Painter::Use(const Material& material, Vec2 pixelSize, const Area& clip) const {
    const gl::Shader& shader = !material.texture ? flat : material.isGrey ? grey : textured;
    shader.Use();
    shader.Set("pixelSize", pixelSize);
    if (material.texture) {
        material.texture->Bind();
    }
    if (material.blends) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    Scissor(clip);
}
