#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui.h"

namespace {

/// How far shadows, outlines and skews may reach beyond a rectangle, in canvas units.
constexpr float kOverhang = 64;

bool isDrawingWhole = true;
bool isCovered = false;

/// The graphics whose pictures were hidden under opaque ones in the last frame, and so may have
/// been left as they were in this one.
struct Covered {
    std::set<const Graphic*> last;
    std::vector<const Graphic*> painters;
    bool isAnyKept = false;
};
Covered covered;

Painter& ThePainter() {
    static std::unique_ptr<Painter> painter;
    static int context = 0;
    if (std::exchange(context, gl::ContextId()) != gl::ContextId()) {
        painter = std::make_unique<Painter>();
    }
    return *painter;
}

/// What pops or squashes is stretched rather than rasterised anew in every frame; only what is
/// shown much larger gets finer pictures.
float PixelScaleFor(const Affine& toScreen) {
    const float base = Canvas::ScaleFactor();
    const float magnification = glm::length(toScreen.y) / base;
    return base * (magnification < 1.3F ? 1 : magnification < 2.6F ? 2 : 3);
}

bool IsAtRest(const UiNode& node, float pixelScale) {
    constexpr float kTolerance = 0.0001F;
    return !node.isInWorld && glm::length(node.toScreen.y - Vec2(0, pixelScale)) < kTolerance;
}

bool IsOutOfSight(const UiNode& node) {
    const Area reach = node.toScreen.Bounds(node.area.Grown(kOverhang));
    return reach.Intersection(node.clip).IsEmpty();
}

void Paint(const UiNode& node, Graphic& graphic, UiMesh& mesh) {
    const Color tint = graphic.Tint() * kWhite.WithAlpha(node.alpha);
    if (tint.a * graphic.color.a <= 0 || IsOutOfSight(node)) {
        return;
    }
    mesh.Clear();
    mesh.pixelScale = PixelScaleFor(node.toScreen);
    isCovered = !isDrawingWhole && covered.last.contains(&graphic);
    covered.isAnyKept |= isCovered;
    Guard([&] { graphic.BuildMesh(mesh, node.area); });
    isCovered = false;
    Painter& painter = ThePainter();
    const size_t count = painter.Painted().size();
    painter.Add(mesh,
                {node.toScreen, tint, node.clip, node.isGrey, IsAtRest(node, mesh.pixelScale)});
    if (painter.Painted().size() > count) {
        covered.painters.push_back(&graphic);
    }
}

/// Notes what this frame hides; true when something that the last one hid shows now.
bool NoteCovered() {
    const std::vector<bool> hidden = ThePainter().Hidden();
    std::set<const Graphic*> now;
    for (size_t i = 0; i < hidden.size(); ++i) {
        if (hidden[i]) {
            now.insert(covered.painters[i]);
        }
    }
    const bool isUncovered = covered.isAnyKept && !std::ranges::includes(now, covered.last);
    covered.last = std::move(now);
    return isUncovered;
}

void Collect() {
    UiMesh mesh;
    Atlas::Shared().StartCollection();
    ThePainter().Clear();
    covered.painters.clear();
    covered.isAnyKept = false;
    CanvasWalk::Run(CanvasWalk::Purpose::Drawing, [&](const UiNode& node) {
        const bool isBackdrop = node.CoversScreen();
        if (isBackdrop) {
            ThePainter().Clear();
            covered.painters.clear();
        }
        node.ForEach<Graphic>([&](Graphic& graphic) { Paint(node, graphic, mesh); });
        if (isBackdrop) {
            ThePainter().StartUpperLayer();
        }
    });
}

void CollectWithRoom() {
    Atlas& atlas = Atlas::Shared();
    Collect();
    // What was left under a picture that has moved away is made again.
    if (NoteCovered()) {
        Collect();
        NoteCovered();
    }
    // A full atlas mostly holds pictures of earlier screens. It grows only if this one needs that.
    for (const auto makeRoom : {&Atlas::MakeRoom, &Atlas::Grow}) {
        if (atlas.HasOverflowed()) {
            (atlas.*makeRoom)();
            Collect();
        }
    }
}

/// What the screen shows of the UI alone, for `DrawChanges`.
struct Shown {
    std::vector<PaintedMesh> lower;
    std::vector<PaintedMesh> upper;
    /// A picture of the upper layer alone, where the lower one moves.
    std::optional<gl::RenderTarget> upperPicture;
    bool isLayered = false;
};

/// None while the screen shows something else.
std::optional<Shown>& TheShown() {
    static std::optional<Shown> shown;
    static int context = 0;
    if (std::exchange(context, gl::ContextId()) != gl::ContextId()) {
        shown.reset();
    }
    return shown;
}

/// Draws the upper layer into its own picture where it changed, then the screen where either
/// layer did. The lower layer, a backdrop, moves on its own and costs little, so the screen's
/// still parts are not drawn again mesh by mesh.
bool DrawLayers(Shown& shown, bool whole, std::span<const PaintedMesh> lower,
                std::span<const PaintedMesh> upper) {
    Painter& painter = ThePainter();
    const glm::ivec2 size = Screen::Size();
    const Area screen{Vec2(0), Vec2(size)};
    if (!shown.upperPicture || shown.upperPicture->Size() != size) {
        shown.upperPicture.emplace(size, 1);
        whole = true;
    }
    const bool isLowerChanged = whole || AnyChanged(shown.lower, lower);
    // Rays that only turned changed the screen in thin slivers alone, where their sides passed.
    const std::optional<std::vector<Sweep>> sweeps =
        isLowerChanged && !whole ? SweepsBetween(shown.lower, lower) : std::nullopt;
    const std::vector<Area> upperChanged =
        whole ? std::vector{screen} : ChangedAreas(shown.upper, upper, screen);
    shown.lower.assign(lower.begin(), lower.end());
    shown.upper.assign(upper.begin(), upper.end());
    if (!isLowerChanged && upperChanged.empty()) {
        return false;
    }
    if (!upperChanged.empty()) {
        shown.upperPicture->Bind();
        painter.DrawInside(size, upperChanged, Painter::Layers::Upper);
    }
    gl::BindScreen(size);
    if (sweeps && painter.DrawSwept(size, shown.upperPicture->Color(), *sweeps)) {
        if (!upperChanged.empty()) {
            painter.DrawUnder(size, shown.upperPicture->Color(), upperChanged);
        }
        return true;
    }
    if (isLowerChanged && !whole) {
        // Where the upper layer was opaque and stayed so, the screen shows it alone already.
        std::vector<Area> open = painter.OutsideUpperCovers(screen);
        open.insert(open.end(), upperChanged.begin(), upperChanged.end());
        if (painter.DrawUnder(size, shown.upperPicture->Color(), open)) {
            return true;
        }
    }
    const std::vector<Area> changed = isLowerChanged ? std::vector{screen} : upperChanged;
    if (!painter.DrawUnder(size, shown.upperPicture->Color(), changed)) {
        painter.DrawInside(size, changed, Painter::Layers::Lower);
        painter.LayOver(shown.upperPicture->Color(), changed);
    }
    return true;
}

}  // namespace

void Ui::Draw() {
    Build();
    DrawBuilt();
}

void Ui::Build() {
    isDrawingWhole = true;
    CollectWithRoom();
    TheShown().reset();
}

void Ui::DrawBuilt() {
    // Graphics that show 3D models have drawn into surfaces of their own meanwhile.
    gl::BindScreen(Screen::Size());
    ThePainter().Draw(Screen::Size());
}

bool Ui::DrawChanges(bool whole) {
    std::optional<Shown>& shown = TheShown();
    whole |= !shown;
    isDrawingWhole = whole;
    CollectWithRoom();
    if (!shown) {
        shown.emplace();
    }
    const std::span<const PaintedMesh> painted = ThePainter().Painted();
    const size_t split = ThePainter().UpperLayerStart();
    whole |= std::exchange(shown->isLayered, split > 0) != (split > 0);
    if (split > 0) {
        return DrawLayers(*shown, whole, painted.first(split), painted.subspan(split));
    }
    shown->upperPicture.reset();
    shown->lower.clear();
    const Area screen{Vec2(0), Vec2(Screen::Size())};
    const std::vector<Area> changed =
        whole ? std::vector{screen} : ChangedAreas(shown->upper, painted, screen);
    shown->upper.assign(painted.begin(), painted.end());
    if (changed.empty()) {
        return false;
    }
    gl::BindScreen(Screen::Size());
    ThePainter().DrawInside(Screen::Size(), changed, Painter::Layers::Both);
    return true;
}

bool Ui::IsDrawingWhole() {
    return isDrawingWhole;
}

bool Ui::IsCovered() {
    return isCovered;
}

void Ui::Rehearse(const gl::Texture& texture) {
    // A rasteriser readies what draws a shape only once the shape covers a pixel.
    const Area corner{Vec2(0), Vec2(1)};
    Painter& painter = ThePainter();
    painter.Clear();
    for (const gl::Texture* picture : {&texture, static_cast<const gl::Texture*>(nullptr)}) {
        for (const Color tint : {kWhite, kClear}) {
            UiMesh mesh;
            mesh.texture = picture;
            mesh.AddQuad(corner, {Vec2(0), Vec2(1)}, kWhite);
            painter.Add(mesh, {.tint = tint, .clip = corner});
            if (picture != nullptr) {
                painter.Add(mesh, {.tint = tint, .clip = corner, .isGrey = true});
            }
        }
    }
    gl::BindScreen(Screen::Size());
    painter.Draw(Screen::Size());
    painter.Clear();
}
