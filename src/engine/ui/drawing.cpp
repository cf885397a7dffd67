#include <utility>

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
    Guard([&] { graphic.BuildMesh(mesh, node.area); });
    ThePainter().Add(
        mesh, {node.toScreen, tint, node.clip, node.isGrey, IsAtRest(node, mesh.pixelScale)});
}

void Collect() {
    UiMesh mesh;
    ThePainter().Clear();
    CanvasWalk::Run(CanvasWalk::Purpose::Drawing, [&](const UiNode& node) {
        if (node.CoversScreen()) {
            ThePainter().Clear();
        }
        node.ForEach<Graphic>([&](Graphic& graphic) { Paint(node, graphic, mesh); });
    });
}

}  // namespace

void Ui::Draw() {
    Atlas& atlas = Atlas::Shared();
    Collect();
    // A full atlas mostly holds pictures of earlier screens. It grows only if this one needs that.
    for (const auto makeRoom : {&Atlas::Reset, &Atlas::Grow}) {
        if (atlas.HasOverflowed()) {
            (atlas.*makeRoom)();
            Collect();
        }
    }
    // Graphics that show 3D models have drawn into surfaces of their own meanwhile.
    gl::BindScreen(Screen::Size());
    ThePainter().Draw(Screen::Size());
}

void Ui::Rehearse(const gl::Texture& texture) {
    UiMesh mesh;
    mesh.texture = &texture;
    mesh.AddQuad({Vec2(0), Vec2(1)}, {Vec2(0), Vec2(1)}, kWhite);
    // A clip of no size keeps every pixel as it was; the driver still readies what draws it.
    Painter& painter = ThePainter();
    painter.Clear();
    painter.Add(mesh, {.tint = kWhite, .clip = {}});
    gl::BindScreen(Screen::Size());
    painter.Draw(Screen::Size());
    painter.Clear();
}
