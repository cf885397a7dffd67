/*
 * Answers questions about what is on the screen and what a tap would reach, and passes the frame's
 * updates on to the canvases, pointer events and layouts. The queries walk the canvases from the
 * bottom up, for touching or for drawing, so a later node lies above an earlier one. Finding a tap
 * point works backwards from a hit test: it tries points on an object until one leads to that
 * object.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace {

using CanvasWalk::Purpose;

/// Whether a touch can land on the object itself.
bool IsTouchTarget(const UiNode& node) {
    bool isTarget = false;
    node.ForEach<Graphic>([&](const Graphic& it) { isTarget |= it.raycastTarget; });
    node.ForEach<IPointerHandler>([&](auto& it) { isTarget |= it.WantsPointer(); });
    return isTarget;
}

/// Everything that takes touches at this moment.
class TouchTargets {
public:
    // The targets are gathered once, in walking order, so that many points can be tested without
    // another walk. They show the moment of construction and should not be kept across frames.
    TouchTargets() {
        CanvasWalk::Run(Purpose::Touching, [&](const UiNode& node) {
            if (IsTouchTarget(node)) {
                nodes.push_back(node);
            }
        });
    }

    Ref<Entity> At(Vec2 screenPoint) const {
        // Searched from the back, because the last target met lies on top.
        const auto top = std::find_if(nodes.rbegin(), nodes.rend(), [&](const UiNode& node) {
            return node.Contains(screenPoint);
        });
        return top != nodes.rend() ? top->entity : nullptr;
    }

    /// Tries the middle first, then points around it, for an object that is partly covered.
    std::optional<Vec2> TapPoint(Ref<Entity> entity) const {
        const std::optional<Area> area = Ui::ScreenArea(entity);
        if (!area || !entity->IsActive() || !EventSystem::Current()->IsEnabled()) {
            return std::nullopt;
        }
        // The middle row comes first, then the rows at 0.8 and 0.2 of the height. With three
        // points in each, an object counts as covered after nine misses.
        for (const float y : {0.5F, 0.8F, 0.2F}) {
            for (const float x : {0.5F, 0.2F, 0.8F}) {
                if (Reaches(area->At({x, y}), entity)) {
                    return area->At({x, y});
                }
            }
        }
        return std::nullopt;
    }

    std::vector<UiNode> nodes;

private:
    // Whether a touch at the point ends up with the handler that the entity itself resolves to, or
    // with one inside the entity.
    bool Reaches(Vec2 screenPoint, Ref<Entity> entity) const {
        const Ref<Entity> handler = CanvasWalk::FindHandler<IPointerHandler>(At(screenPoint));
        if (!handler) {
            return false;
        }
        const Ref<Entity> own = CanvasWalk::FindHandler<IPointerHandler>(entity);
        // A handler below the entity counts only if the entity is not a handler itself. A plain
        // panel is thus reached through a button in it, but a button is not reached through
        // another handler lying on it.
        const bool isPart = !(own == entity) && handler->IsUnder(entity);
        const Ref<Selectable> control = handler->Get<Selectable>();
        // A control that is switched off still takes the touch but does not react, so the point is
        // no use.
        return (handler == own || isPart) && (!control || control->IsInteractable());
    }
};

}  // namespace

namespace Ui {

void Update() {
    Canvas::FollowScreen();
    EventSystem::Current()->Update();
}

void LateUpdate() {
    Rect::SettleAll();
}

void Reset() {
    EventSystem::Current()->Reset();
}

bool CoversScreen() {
    bool isCovered = false;
    CanvasWalk::Run(Purpose::Drawing,
                    [&](const UiNode& node) { isCovered |= node.CoversScreen(); });
    return isCovered;
}

Ref<Entity> HitTest(Vec2 screenPoint) {
    // The topmost is the last that the walk meets. Most objects lie elsewhere, and the point is
    // cheaper to test than their components.
    Ref<Entity> top;
    CanvasWalk::Run(Purpose::Touching, [&](const UiNode& node) {
        if (node.Contains(screenPoint) && IsTouchTarget(node)) {
            top = node.entity;
        }
    });
    return top;
}

std::optional<Area> ScreenArea(Ref<Entity> entity) {
    const std::optional<Affine> toScreen = entity ? CanvasWalk::ToScreen(*entity) : std::nullopt;
    return toScreen ? std::optional(toScreen->Bounds(Rect::AreaOf(*entity))) : std::nullopt;
}

std::optional<Area> TextArea(const Label& label) {
    const std::optional<Area> area = Ui::ScreenArea(label.GetEntity());
    if (!area || label.Text().empty() || !label.GetEntity()->IsActive()) {
        return std::nullopt;
    }
    // At least 1 on each side, since the last step divides by it.
    const Vec2 units = glm::max(Rect::AreaOf(*label.GetEntity()).Size(), Vec2(1));
    // Text larger than its rectangle counts as filling it. For 120 x 30 units of text in a
    // rectangle of 200 x 50 units, shown at 400 x 100 pixels, the result is 240 x 60 pixels.
    const Vec2 text = glm::min(label.Measure(Vec2(0)), units);
    return Area::Around(area->Center(), text * area->Size() / units);
}

std::optional<Vec2> TapPoint(Ref<Entity> entity) {
    return TouchTargets().TapPoint(entity);
}

std::vector<Ref<Label>> VisibleLabels() {
    constexpr float kFaintest = 0.05F;
    std::vector<Ref<Label>> labels;
    CanvasWalk::Run(Purpose::Drawing, [&](const UiNode& node) {
        // A full backdrop hides the labels gathered so far. Clearing comes before the node's own
        // labels are added, so those stay.
        if (node.CoversScreen()) {
            labels.clear();
        }
        node.ForEach<Label>([&](Label& label) {
            // A label may be a mere point with its text around it, but not scaled to nothing.
            const Area shown = node.toScreen.Bounds(node.area.Grown(1)).Intersection(node.clip);
            // The fades multiply: 0.5, 0.4 and 0.2 give 0.04, which is too faint to count.
            const float alpha = node.alpha * label.color.a * label.Tint().a;
            if (!shown.IsEmpty() && alpha >= kFaintest && !label.Text().empty()) {
                labels.emplace_back(&label);
            }
        });
    });
    return labels;
}

std::vector<Ref<Selectable>> UsableControls() {
    // One set of targets serves all controls, where calling Ui::TapPoint for each would walk the
    // canvases every time.
    const TouchTargets targets;
    std::vector<Ref<Selectable>> controls;
    for (const UiNode& node : targets.nodes) {
        node.ForEach<Selectable>([&](Selectable& control) {
            if (control.WantsPointer() && targets.TapPoint(node.entity)) {
                controls.emplace_back(&control);
            }
        });
    }
    return controls;
}

}  // namespace Ui
