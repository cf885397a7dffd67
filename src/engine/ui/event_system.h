#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer.h"

struct Touch;

/// Turns touches into pointer events. There is one, for the life of the game.
class EventSystem : public Object {
public:
    /// In canvas units.
    static constexpr float kDragThreshold = 15;

    static Ref<EventSystem> Current();

    /// While off, nothing is pressed, dragged or clicked; a finger already down still gets its
    /// pointer-up. It comes back on when the scene that was active at the time is unloaded.
    void SetEnabled(bool enable);
    bool IsEnabled() const { return enabled; }

    /// While off, a finger is ignored if another is already down.
    bool isMultiTouch = true;

    /// For the engine: handles this frame's touches and wheel.
    void Update();
    void Reset();

private:
    struct Gesture {
        PointerEvent event;
        Ref<Entity> pressed;
        Ref<Entity> dragged;
    };

    EventSystem();
    void Press(const Touch& touch);
    void Move(Gesture& gesture, Vec2 position) const;
    void Release(const Gesture& gesture) const;

    std::vector<Gesture> gestures;
    bool enabled = true;
    std::string disabledInScene;
};
