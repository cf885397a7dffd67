#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

class Rect;

enum class AxisOptions { Both, Horizontal, Vertical };

/// An on-screen stick. Its base jumps under the finger that presses anywhere in this object's
/// rectangle, trails a finger that leaves its rim, and goes home when the finger lifts.
class Joystick : public Component, public IPressHandler, public IDragHandler {
public:
    /// These three are shares of the radius. How far the knob travels: above 1 it leaves the
    /// base's ring, and too small a range makes every push look full.
    float handleRange = 1;
    /// Pushes shorter than this count as none. Above about 0.3 a gentle push does nothing and
    /// the character feels stuck; at 0 a resting thumb's tremble walks the character. It must
    /// stay below `handleRange`.
    float deadZone = 0;
    /// The base follows a finger further out than this. Below 1 the base chases the finger
    /// before a full push; far above it the finger slips off the stick without the base coming.
    float moveThreshold = 1;
    AxisOptions axisOptions = AxisOptions::Both;
    /// The direction's component is -1, 0 or 1.
    bool snapX = false;
    bool snapY = false;
    Ref<Rect> background;
    Ref<Rect> handle;
    FIELDS(handleRange, deadZone, moveThreshold, axisOptions, snapX, snapY, background, handle)

    /// At most 1 long, and zero within the dead zone.
    Vec2 Direction() const;
    /// The direction, scaled by how far it is beyond the dead zone.
    Vec3 GetCurrDirection() const;
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint) const;

    void OnPointerDown(const PointerEvent& pointer) final;
    void OnBeginDrag(const PointerEvent& pointer) final;
    void OnDrag(const PointerEvent& pointer) final;
    void OnPointerUp(const PointerEvent& pointer) final;
    void Validate() const override;

protected:
    /// The gesture of the one finger that holds the stick. `Released` still sees its last input.
    virtual void Pressed() {}
    virtual void DragBegan() {}
    virtual void Moved() {}
    virtual void Released() {}
    /// The stick is back home, also after being disabled in mid-gesture.
    virtual void Reverted() {}

    Vec2 input{0};

private:
    static constexpr float CANVAS_X = 1920;

    void OnStart() override;
    void OnDisable() override;
    Vec2 Radius() const;
    void Follow(Vec2 finger);
    void HandleInput(float magnitude, Vec2 normalized);
    void RevertPosition();
    float Snapped(float value, bool isX) const;

    std::optional<int> holdingFinger;
    Vec2 startPos{0};
};

/// The stick of one ability slot. It casts nothing itself, and only reports gestures.
class FixedJoystick : public Joystick {
public:
    /// Each names the slot. In order: pressed; dragged outside the dead zone; released after such
    /// a drag, with the direction; released without any drag.
    Event<int> OnPointerClickEvent;
    Event<int> OnPointerDownEvent;
    Event<int, Vec3> OnPointerUpEvent;
    Event<int> OnPointerUpDefault;
    /// The stick does not aim: it is within the dead zone, or has been let go.
    Event<> OnAbilityPointerUp;

    void SetAbilityIndex(int index) { abilitySlot = index; }
    bool IsOverTreshold() const { return Length(input) > deadZone; }

private:
    void Pressed() override { OnPointerClickEvent.Raise(abilitySlot); }
    void DragBegan() override { isDragged = true; }
    void Moved() override;
    void Released() override;
    void Reverted() override;

    int abilitySlot = 0;
    bool isDragged = false;
};
