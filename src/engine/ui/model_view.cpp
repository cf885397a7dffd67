#include "engine/ui/model_view.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "engine/content/register.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/render/kept_targets.h"
#include "engine/render/renderer.h"
#include "engine/render/world_painter.h"
#include "engine/scene/scenes.h"
#include "engine/ui/paint/ui_mesh.h"
#include "engine/ui/ui.h"

REGISTER(ModelView)

namespace {

/// The picture's sides grow in steps, so that a panel popping in does not remake it every frame.
constexpr int kSizeStep = 32;
constexpr int kLongestSide = 2048;
/// Pixels around what moved that are drawn again too: the smoothing of its edges, and the
/// screen's sampling of the picture between its pixels.
constexpr int kSeam = 2;
/// How far, in pixels, a part may have moved since it was last drawn and still be shown where it
/// was drawn, as the corners of the box around it measure it. A part that drifts slowly, as a
/// breathing hero's body does by a fifth to a third of a pixel a frame, is then drawn again in
/// steps of less than a pixel, as the backdrop's rays turn; one that turns or jumps by more is
/// drawn again in every frame.
constexpr float kSlightestMove = 1;
/// Two boxes of change are drawn as one when the box around both has at most this many pixels
/// more than they cover: about what drawing a box costs apart from its pixels, the triangles
/// of the parts that reach it.
constexpr int kPixelsPerBox = 2048;

/// Pixels of a picture, from its bottom left.
struct Box {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Box Joined(const Box& other) const {
        if (IsEmpty() || other.IsEmpty()) {
            return IsEmpty() ? other : *this;
        }
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    Box Within(glm::ivec2 size) const {
        return {glm::clamp(min - kSeam, glm::ivec2(0), size),
                glm::clamp(max + kSeam, glm::ivec2(0), size)};
    }
    int Pixels() const { return IsEmpty() ? 0 : (max.x - min.x) * (max.y - min.y); }
};

Box Common(const Box& a, const Box& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Overlap(const Box& a, const Box& b) {
    return !Common(a, b).IsEmpty();
}

/// The pixels of `box` outside `taken`, as up to four boxes.
std::vector<Box> Outside(const Box& box, const Box& taken) {
    if (!Overlap(box, taken)) {
        return {box};
    }
    const int bottom = std::max(box.min.y, taken.min.y);
    const int top = std::min(box.max.y, taken.max.y);
    std::vector<Box> pieces{
        {box.min, {box.max.x, bottom}},
        {{box.min.x, top}, box.max},
        {{box.min.x, bottom}, {std::max(box.min.x, taken.min.x), top}},
        {{std::min(box.max.x, taken.max.x), bottom}, {box.max.x, top}},
    };
    std::erase_if(pieces, [](const Box& piece) { return piece.IsEmpty(); });
    return pieces;
}

/// Boxes that between them hold every pixel of `boxes` once. Two that one box would hold with
/// few more pixels than both become that box; the rest are cut apart. Each is drawn on its own,
/// so that parts that move apart, such as two arms, are not drawn again along with everything
/// between them, nor a part that moved over another drawn twice.
std::vector<Box> Apart(std::vector<Box> boxes) {
    std::erase_if(boxes, [](const Box& box) { return box.IsEmpty(); });
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < boxes.size() && !joined; ++a) {
            for (size_t b = a + 1; b < boxes.size() && !joined; ++b) {
                const Box both = boxes[a].Joined(boxes[b]);
                const int covered =
                    boxes[a].Pixels() + boxes[b].Pixels() - Common(boxes[a], boxes[b]).Pixels();
                if (both.Pixels() - covered <= kPixelsPerBox) {
                    boxes[a] = both;
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                }
            }
        }
    }
    std::vector<Box> apart;
    for (const Box& box : boxes) {
        std::vector<Box> pieces{box};
        for (const Box& taken : apart) {
            std::vector<Box> left;
            for (const Box& piece : pieces) {
                std::ranges::copy(Outside(piece, taken), std::back_inserter(left));
            }
            pieces = std::move(left);
        }
        std::ranges::copy(pieces, std::back_inserter(apart));
    }
    return apart;
}

Box Joined(std::span<const Box> boxes) {
    Box all;
    for (const Box& box : boxes) {
        all = all.Joined(box);
    }
    return all;
}

template <typename Value>
bool SameBytes(const std::vector<Value>& a, const std::vector<Value>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Value)) == 0);
}

bool SameFlat(const FlatBatch& a, const FlatBatch& b) {
    return SameBytes(a.vertices, b.vertices) && a.indices == b.indices;
}

/// Surfaces are changed in place, by a flash for instance.
bool SameSurface(const ::Surface& a, const ::Surface& b) {
    return a.baseColor == b.baseColor && a.multiply == b.multiply && a.opacity == b.opacity &&
           a.specular == b.specular && a.rimSize == b.rimSize && a.blackness == b.blackness &&
           a.texture.Get() == b.texture.Get() && a.textureScale == b.textureScale &&
           a.textureOffset == b.textureOffset && a.outlineOnly == b.outlineOnly &&
           a.outlineColor == b.outlineColor && a.outlineScale == b.outlineScale;
}

bool SameItem(const DrawList::MeshItem& a, const ::Surface& aSurface, const DrawList::MeshItem& b) {
    return a.model == b.model && a.part == b.part && a.pose == b.pose &&
           a.pixelsPerUnit == b.pixelsPerUnit && a.color == b.color && a.surface == b.surface &&
           SameSurface(aSurface, *b.surface);
}

bool SameSprite(const DrawList::SpriteItem& a, const DrawList::SpriteItem& b) {
    return a.sprite == b.sprite && a.centre == b.centre && a.right == b.right && a.up == b.up &&
           a.color == b.color;
}

/// The points on the picture, or none when one of them is not ahead of the lens.
std::optional<std::vector<Vec2>> SeenAt(std::span<const Vec3> points, const View& view) {
    std::vector<Vec2> seen;
    seen.reserve(points.size());
    for (const Vec3& point : points) {
        const Vec3 at = view.WorldToScreen(point);
        if (at.z < view.nearClip) {
            return std::nullopt;
        }
        seen.emplace_back(at);
    }
    return seen;
}

std::optional<std::vector<Vec2>> SeenAt(const FlatBatch& batch, const View& view) {
    std::vector<Vec3> points;
    points.reserve(batch.vertices.size());
    for (const FlatBatch::Vertex& vertex : batch.vertices) {
        points.push_back(vertex.position);
    }
    return SeenAt(points, view);
}

/// The pixels that points seen there may cover.
Box PixelsOf(std::span<const Vec2> seen) {
    Box box{glm::ivec2(INT32_MAX), glm::ivec2(INT32_MIN)};
    for (const Vec2& point : seen) {
        box.min = glm::min(box.min, glm::ivec2(glm::floor(point)));
        box.max = glm::max(box.max, glm::ivec2(glm::ceil(point)));
    }
    return box;
}

/// Whether each point has moved by less than `kSlightestMove` pixels.
bool MovedSlightly(std::span<const Vec2> before, std::span<const Vec2> after) {
    if (before.size() != after.size()) {
        return false;
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (Distance(before[i], after[i]) >= kSlightestMove) {
            return false;
        }
    }
    return true;
}

/// Where an item of a draw list lies on the picture: the corners of a box around it.
using Placed = std::optional<std::vector<Vec2>>;

/// Whether an item differs from another only in its pose.
bool SameButPose(const DrawList::MeshItem& a, const ::Surface& aSurface,
                 const DrawList::MeshItem& b) {
    return a.model == b.model && a.part == b.part && a.color == b.color && a.surface == b.surface &&
           SameSurface(aSurface, *b.surface);
}

/// The list without the parts that cover no pixel of `box`: drawn there, it gives the same pixels.
DrawList Within(const DrawList& list, const std::vector<Placed>& placed, const Box& box) {
    DrawList within = list;
    within.meshes.clear();
    for (size_t i = 0; i < list.meshes.size(); ++i) {
        if (!placed[i] || Overlap(PixelsOf(*placed[i]).Within(list.view.pixels), box)) {
            within.meshes.push_back(list.meshes[i]);
        }
    }
    return within;
}

}  // namespace

/// The picture, and what it showed when it was last drawn, so that only what moved since is
/// drawn again.
struct ModelView::Surface {
    gl::RenderTarget target;
    std::optional<DrawList> shown;
    /// How each of its models looked, and where it lay.
    std::vector<::Surface> surfaces;
    std::vector<Placed> placed;
    /// What the frame's drawing changed, to be reported again if the UI is collected twice.
    int frame = -1;
    Box changed;

    /// Whether the picture was drawn from a list of the same things as `list`, seen alike.
    bool IsLike(const DrawList& list) const {
        return shown && shown->view.pixels == list.view.pixels &&
               shown->view.position == list.view.position &&
               shown->view.rotation == list.view.rotation && shown->background == list.background &&
               shown->meshes.size() == list.meshes.size() && !shown->seenThrough &&
               !list.seenThrough && SameFlat(shown->floor, list.floor) &&
               SameFlat(shown->ground, list.ground) && SameFlat(shown->air, list.air) &&
               std::ranges::equal(shown->sprites, list.sprites, SameSprite);
    }

    /// Leaves the parts of `list` that have moved too little since they were drawn, and their
    /// shadows, where they were drawn.
    void HoldSlightMoves(DrawList& list, std::vector<Placed>& now) const {
        if (!IsLike(list)) {
            return;
        }
        for (size_t i = 0; i < list.meshes.size(); ++i) {
            if (placed[i] && now[i] && SameButPose(shown->meshes[i], surfaces[i], list.meshes[i]) &&
                MovedSlightly(*placed[i], *now[i])) {
                list.meshes[i] = shown->meshes[i];
                now[i] = placed[i];
            }
        }
        if (shown->shadows.indices == list.shadows.indices) {
            const Placed before = SeenAt(shown->shadows, list.view);
            const Placed after = SeenAt(list.shadows, list.view);
            if (before && after && MovedSlightly(*before, *after)) {
                list.shadows = shown->shadows;
            }
        }
    }

    /// Boxes around what differs between the shown picture and one of `list`, a box for each
    /// part that moved, or none when all may differ.
    std::optional<std::vector<Box>> ChangeTo(const DrawList& list,
                                             const std::vector<Placed>& now) const {
        if (!IsLike(list)) {
            return std::nullopt;
        }
        std::vector<Box> boxes;
        const glm::ivec2 pixels = list.view.pixels;
        for (size_t i = 0; i < list.meshes.size(); ++i) {
            if (!SameItem(shown->meshes[i], surfaces[i], list.meshes[i])) {
                if (!placed[i] || !now[i]) {
                    return std::nullopt;
                }
                boxes.push_back(PixelsOf(*placed[i]).Joined(PixelsOf(*now[i])).Within(pixels));
            }
        }
        if (!SameFlat(shown->shadows, list.shadows)) {
            const Placed before = SeenAt(shown->shadows, list.view);
            const Placed after = SeenAt(list.shadows, list.view);
            if (!before || !after) {
                return std::nullopt;
            }
            boxes.push_back(PixelsOf(*before).Joined(PixelsOf(*after)).Within(pixels));
        }
        return Apart(std::move(boxes));
    }
};

ModelView::ModelView() = default;

ModelView::~ModelView() {
    // For the next screen's view of the same size, which would otherwise make its own.
    if (surface) {
        KeptTargets::Keep(std::move(surface->target), WorldPainter::kSamples);
    }
}

glm::ivec2 ModelView::PixelsFor(Vec2 wanted) {
    return glm::clamp(glm::ivec2(glm::ceil(wanted / float(kSizeStep))) * kSizeStep, kSizeStep,
                      kLongestSide);
}

void ModelView::OnCreate() {
    if (!Stage().Get<OwnStage>()) {
        Stage().Add<OwnStage>();
    }
}

void ModelView::BuildMesh(UiMesh& mesh, const Area& area) {
    const Entity& subject = Stage();
    const float scale = subject.WorldScale().y;
    const Vec2 wanted = area.Size() * mesh.pixelScale;
    if (area.IsEmpty() || scale <= 0 || wanted.y < 1) {
        return;
    }
    const glm::ivec2 pixels = PixelsFor(wanted);
    if (!surface || surface->target.Size() != pixels) {
        if (surface) {
            KeptTargets::Keep(std::move(surface->target), WorldPainter::kSamples);
        }
        surface.reset(new Surface{KeptTargets::Take(pixels, WorldPainter::kSamples)});
        if (const Scene* scene = entity->GetScene()) {
            KeptTargets::NoteFor(scene->name, pixels, WorldPainter::kSamples);
        }
    }

    // The area shows the middle of the picture, pixel for pixel unless that would be too large.
    const Vec2 overflow = glm::max(wanted / Vec2(pixels), 1.0F);
    const Vec2 shown = wanted / Vec2(pixels) / std::max(overflow.x, overflow.y);
    const Vec3 origin = subject.Position();
    DrawList list(View::Framing(origin + lookAt * scale, height * scale / shown.y,
                                {pitch, 180 + yaw}, pixels),
                  origin.y);
    list.AddTree(subject);

    // Only what moved is drawn again, and the rest of the picture is kept.
    std::vector<Placed> placed;
    for (const DrawList::MeshItem& item : list.meshes) {
        // A box's corners hold its picture under any perspective.
        placed.push_back(SeenAt(WorldPainter::Shared().HullOf(item, list.view), list.view));
    }
    if (!Ui::IsDrawingWhole()) {
        surface->HoldSlightMoves(list, placed);
    }
    const std::optional<std::vector<Box>> change =
        Ui::IsDrawingWhole() ? std::nullopt : surface->ChangeTo(list, placed);
    const std::vector<Box> boxes = change.value_or(std::vector<Box>{Box{glm::ivec2(0), pixels}});
    // What differs from the picture drawn last is drawn once it shows: under an opaque picture
    // it may be left as it is.
    const Box reach = Joined(boxes);
    const bool isKept = Ui::IsCovered() && surface->shown;
    const Box changed = isKept ? Box{} : reach;
    if (!changed.IsEmpty()) {
        for (const Box& box : boxes) {
            const glm::ivec2 extent = box.max - box.min;
            WorldPainter::Shared().Paint(change ? Within(list, placed, box) : list, surface->target,
                                         kClear, glm::ivec4(box.min, extent));
            // Only the same part of the picture is smoothed anew.
            glEnable(GL_SCISSOR_TEST);
            glScissor(box.min.x, box.min.y, extent.x, extent.y);
            surface->target.Resolve();
            glDisable(GL_SCISSOR_TEST);
        }
        gl::BindScreen(Display::Current()->PixelSize());
        surface->surfaces.clear();
        for (const DrawList::MeshItem& item : list.meshes) {
            surface->surfaces.push_back(*item.surface);
        }
        surface->shown.emplace(std::move(list));
        surface->placed = std::move(placed);
    }
    if (std::exchange(surface->frame, Time::FrameCount()) == Time::FrameCount()) {
        surface->changed = surface->changed.Joined(changed);
    } else {
        surface->changed = changed;
    }

    const Area uv = Area::Around(Vec2(0.5F), shown);
    mesh.texture = &surface->target.Color();
    mesh.AddQuad(area, uv, color);
    // Where the picture changed, and may change, in the area's own units.
    const Vec2 perPixel = area.Size() / (uv.Size() * Vec2(pixels));
    const Vec2 corner = area.min - uv.min * Vec2(pixels) * perPixel;
    const auto inArea = [&](const Box& box) {
        return box.IsEmpty()
                   ? Area{}
                   : Area{corner + Vec2(box.min) * perPixel, corner + Vec2(box.max) * perPixel}
                         .Intersection(area);
    };
    mesh.redrawn = inArea(surface->changed);
    mesh.reach = inArea(reach);
}
