#pragma once

// Private to the UI: the one walk over the canvases that drawing and hit testing share.

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/area.h"

/// An active object of a canvas, with all that it inherits from those above it.
struct UiNode {
    Entity* entity = nullptr;
    /// In the object's own space.
    Area area;
    Affine toScreen;
    /// In screen pixels.
    Area clip;
    float alpha = 1;
    bool takesPointer = true;
    bool isGrey = false;
    bool isInWorld = false;

    Area VisibleArea() const { return toScreen.Bounds(area).Intersection(clip); }
    bool Contains(Vec2 screenPoint) const;
    /// Whether it is an opaque backdrop over the whole screen.
    bool CoversScreen() const;

    /// Calls `visit(T&)` for each running T on the object. Each class's answer is kept, as the
    /// scene's own lookups keep theirs: a walk asks it of every component on every object.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        static constinit ClassCasts casts;
        for (const std::unique_ptr<Component>& component : entity->Components()) {
            Component* each = component.get();
            if (T* match = each->IsRunning() ? casts.Cast<T>(each, typeid(*each)) : nullptr) {
                visit(*match);
            }
        }
    }
};

namespace CanvasWalk {
/// A pressed control looks smaller, but must not slip from under the finger.
enum class Purpose { Drawing, Touching };

/// Visits every active object of every canvas, from the bottom up. `visit` may not change the tree.
void Run(Purpose purpose, const std::function<void(const UiNode&)>& visit);

/// From an object's own space to screen pixels; none when it is on no canvas that can be seen.
std::optional<Affine> ToScreen(const Entity& entity);
/// The origin when there is no such point.
Vec2 ScreenToLocal(const Entity& entity, Vec2 screenPoint);

/// The nearest object, from `start` up, with a running `Handler` that wants the pointer.
template <class Handler>
Ref<Entity> FindHandler(Ref<Entity> start) {
    for (Entity* entity = start.Get(); entity != nullptr; entity = entity->RawParent()) {
        bool isWanted = false;
        UiNode{entity}.ForEach<Handler>([&](Handler& it) { isWanted |= it.WantsPointer(); });
        if (isWanted) {
            return entity;
        }
    }
    return nullptr;
}
}  // namespace CanvasWalk
