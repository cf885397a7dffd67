/*
 * Walks the trees below the root canvases from the bottom up and hands the visitor each object
 * that passes, with transform, clip, alpha and flags already inherited. Run first has the canvases
 * follow the screen and the rects settle, because the walk reads their places and areas. Descend
 * gives every child its own copy of the node, so siblings do not affect each other. ToScreen
 * climbs from one object to its root canvas instead, and leaves out the squash of pressed
 * controls.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace {

using CanvasWalk::Purpose;
using Visitor = std::function<void(const UiNode&)>;

/// A world canvas whose origin is this many units off the screen shows nothing.
constexpr float kWorldCanvasReach = 500;

Area WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

Affine ToParent(const Entity& entity) {
    const Quat rotation = entity.LocalRotation();
    const Vec3 scale = entity.LocalScale();
    return {rotation * kRight * scale.x, rotation * kUp * scale.y, entity.LocalPosition()};
}

void ShowControlState(const Selectable& control, UiNode& node) {
    const float scale = control.PressScale();
    // The offset keeps the centre still while the rest shrinks: at scale 0.9 a centre x of 100
    // goes to 90 + 10 = 100. Children build on this transform and shrink along with the control.
    node.toScreen =
        node.toScreen * Affine{{scale, 0}, {0, scale}, node.area.Center() * (1 - scale)};
    node.isGrey |= control.greysOut && !control.interactable;
}

void Descend(UiNode node, Purpose purpose, const Visitor& visit) {
    node.ForEach<Rect>([&](const Rect& rect) { node.area = rect.LocalArea(); });
    node.ForEach<CanvasGroup>([&](const CanvasGroup& group) {
        node.alpha *= Clamp01(group.alpha);
        node.takesPointer &= group.blocksRaycasts;
    });
    // Must follow the rect step, as the visible area depends on the object's own area. It is cut
    // by the inherited clip, so nested clips can only narrow it.
    node.ForEach<Clip>([&](const Clip&) { node.clip = node.VisibleArea(); });
    if (purpose == Purpose::Drawing) {
        node.ForEach<Selectable>([&](const Selectable& it) { ShowControlState(it, node); });
    }
    // Skips the whole subtree. Touching does not look at alpha, so an object faded to nothing can
    // still be hit.
    if (purpose == Purpose::Drawing ? node.alpha <= 0 : !node.takesPointer) {
        return;
    }

    visit(node);
    for (Entity* child : node.entity->RawChildren()) {
        if (child->IsActiveSelf()) {
            UiNode below = node;
            below.entity = child;
            below.toScreen = node.toScreen * ToParent(*child);
            Descend(below, purpose, visit);
        }
    }
}

}  // namespace

bool UiNode::Contains(Vec2 screenPoint) const {
    const std::optional<Vec2> local = toScreen.Unmap(screenPoint);
    return local && area.Contains(*local) && clip.Contains(screenPoint);
}

bool UiNode::CoversScreen() const {
    bool isOpaque = false;
    ForEach<Backdrop>([&](const Backdrop& it) {
        isOpaque = (it.center * it.middle * it.edge * it.color * it.Tint()).a * alpha >= 1;
    });
    // The margin of one pixel lets a backdrop whose edge falls a fraction short still count as
    // covering.
    return isOpaque && VisibleArea().Grown(1).Intersection(WholeScreen()) == WholeScreen();
}

namespace CanvasWalk {

void Run(Purpose purpose, const Visitor& visit) {
    Canvas::FollowScreen();
    Rect::SettleAll();
    const Area reach = WholeScreen().Grown(kWorldCanvasReach * Canvas::ScaleFactor());
    for (const Canvas* canvas : Canvas::InDrawOrder()) {
        const std::optional<Affine> toScreen = canvas->ToScreen();
        if (!toScreen || !reach.Contains(toScreen->origin)) {
            continue;
        }
        UiNode root{canvas->GetEntity().Get(), canvas->LocalArea(), *toScreen, WholeScreen()};
        root.isInWorld = canvas->space == Canvas::Space::World;
        root.alpha = canvas->Alpha();
        root.takesPointer = !root.isInWorld;
        Descend(root, purpose, visit);
    }
}

std::optional<Affine> ToScreen(const Entity& entity) {
    Rect::SettleAll();
    Affine toAncestor;
    for (const Entity* step = &entity; step != nullptr; step = step->RawParent()) {
        if (const Ref<Canvas> canvas = step->Get<Canvas>(); canvas && canvas->IsRoot()) {
            const std::optional<Affine> toScreen = canvas->ToScreen();
            // The root canvas's transform stands in for its entity's own, so the loop returns
            // before applying ToParent to it.
            return toScreen ? std::optional(*toScreen * toAncestor) : std::nullopt;
        }
        toAncestor = ToParent(*step) * toAncestor;
    }
    return std::nullopt;
}

Vec2 ScreenToLocal(const Entity& entity, Vec2 screenPoint) {
    const std::optional<Affine> toScreen = ToScreen(entity);
    return toScreen ? toScreen->Unmap(screenPoint).value_or(Vec2(0)) : Vec2(0);
}

}  // namespace CanvasWalk
