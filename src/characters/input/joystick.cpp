/*
 * Turns one finger's pointer events into a stick vector and reports the gesture to subclasses
 * through virtual hooks. OnPointerDown claims a finger, and others are ignored until it lifts or
 * the stick is disabled. Follow measures the finger from the base's position, and HandleInput
 * pulls the base along and limits the input before Moved runs. On release, Released comes before
 * RevertPosition, which clears the input. FixedJoystick turns these hooks into events for one
 * ability slot.
 */
#include "characters/input/joystick.h"

#include <stdexcept>

#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

REGISTER(Joystick)
REGISTER(FixedJoystick)

namespace {

/// Degrees either side of an axis within which a snapped stick points along it alone.
constexpr float kSnapSector = 22.5F;
/// A released ability stick shrinks to this size and springs back in this many seconds.
constexpr float kReleasedScale = 0.8F;
constexpr float kSpringSeconds = 0.5F;

}  // namespace

void Joystick::Validate() const {
    // GetCurrDirection divides by the difference of the two: equal values would divide by zero,
    // and a larger dead zone would turn the direction round.
    if (deadZone >= handleRange) {
        throw std::invalid_argument("deadZone must be less than handleRange");
    }
}

void Joystick::OnStart() {
    if (!entity->GetInParent<Canvas>()) {
        Log::Error("The Joystick is not placed inside a canvas");
        return;
    }
    const Vec2 middle(0.5F);
    background->SetPivot(middle);
    handle->SetAnchor(middle);
    handle->SetPivot(middle);
    // With anchor and pivot in the middle, zero is the base's centre, and RevertPosition sends the
    // handle back there.
    handle->SetAnchoredPosition(Vec2(0));
    // Relative to its anchor, so that it is still right after the window is resized.
    startPos = background->AnchoredPosition();
}

void Joystick::OnDisable() {
    // Lets go of the finger here, as a holdingFinger left set would make OnPointerDown refuse the
    // next press.
    if (holdingFinger) {
        RevertPosition();
    }
}

Vec2 Joystick::Direction() const {
    return {snapX ? Snapped(input.x, true) : input.x, snapY ? Snapped(input.y, false) : input.y};
}

float Joystick::Snapped(float value, bool isX) const {
    const Vec3 otherAxis = isX ? kUp : kRight;
    // An input of (0.2, 0.9) lies about 12.5 degrees off the vertical, within the sector, so x
    // snaps to 0 while y becomes 1.
    const float offAxis = Angle(Vec3(glm::abs(input), 0), otherAxis);
    return axisOptions == AxisOptions::Both && offAxis < kSnapSector ? 0 : glm::sign(value);
}

Vec3 Joystick::GetCurrDirection() const {
    const Vec2 direction = Direction();
    // Runs from 0 at the dead zone's edge to 1 at handleRange, and multiplies a direction that has
    // a length already: with a dead zone of 0.2 and a range of 1, a push of 0.6 gives 0.5, and a
    // result 0.3 long.
    const float pull = (Length(direction) - deadZone) / (handleRange - deadZone);
    return {direction * pull, 0};
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    const Rect& zone = *Get<Rect>();
    // Moves the origin from this rectangle's pivot to the base's anchor: with pivot 0.5, anchor 0
    // and a width of 400, a local x of 0 becomes 200.
    return zone.ScreenToLocal(screenPoint) + (zone.Pivot() - background->Anchor()) * zone.Size();
}

// In canvas units, and scaled by the screen's width on top of the canvas's own scale.
Vec2 Joystick::Radius() const {
    // A base 200 wide has a radius of 100 on a screen 1920 wide, and of 50 on one 960 wide.
    return background->Size() * 0.5F * (Screen::Size().x / CANVAS_X);
}

void Joystick::OnPointerDown(const PointerEvent& pointer) {
    if (holdingFinger) {
        return;
    }
    holdingFinger = pointer.finger;
    // The base has to move first, because Follow measures the finger from it.
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(pointer.position));
    Follow(pointer.position);
    Pressed();
}

void Joystick::OnBeginDrag(const PointerEvent& pointer) {
    if (holdingFinger == pointer.finger) {
        DragBegan();
    }
}

void Joystick::OnDrag(const PointerEvent& pointer) {
    if (holdingFinger == pointer.finger) {
        Follow(pointer.position);
    }
}

void Joystick::OnPointerUp(const PointerEvent& pointer) {
    if (holdingFinger == pointer.finger) {
        Released();
        RevertPosition();
    }
}

void Joystick::Follow(Vec2 finger) {
    input = (finger - Vec2(background->Position())) / (Radius() * Canvas::ScaleFactor());
    if (axisOptions == AxisOptions::Horizontal) {
        input.y = 0;
    } else if (axisOptions == AxisOptions::Vertical) {
        input.x = 0;
    }
    // Taken after the unused axis is cleared, so a sideways drag on a vertical stick neither
    // counts nor pulls the base.
    HandleInput(Length(input), Normalized(input));
    handle->GetEntity()->SetPosition(Vec3(finger, 0));
    Moved();
}

void Joystick::HandleInput(float magnitude, Vec2 normalized) {
    if (magnitude > moveThreshold) {
        // Covers just the excess: with a threshold of 1, a finger 1.5 radii out moves the base
        // half a radius towards it.
        const Vec2 beyondRim = Radius() * normalized * (magnitude - moveThreshold);
        background->SetAnchoredPosition(background->AnchoredPosition() + beyondRim);
    }
    if (magnitude <= deadZone) {
        input = Vec2(0);
    } else if (magnitude > 1) {
        input = normalized;
    }
}

void Joystick::RevertPosition() {
    holdingFinger.reset();
    input = Vec2(0);
    background->SetAnchoredPosition(startPos);
    handle->SetAnchoredPosition(Vec2(0));
    Reverted();
}

void FixedJoystick::Moved() {
    if (IsOverTreshold()) {
        OnPointerDownEvent.Raise(abilitySlot);
    } else {
        OnAbilityPointerUp.Raise();
    }
}

void FixedJoystick::Released() {
    // A drag that ends back inside the dead zone raises neither release event, so the player can
    // call off a cast.
    if (!isDragged) {
        OnPointerUpDefault.Raise(abilitySlot);
    } else if (IsOverTreshold()) {
        OnPointerUpEvent.Raise(abilitySlot, GetCurrDirection());
    }
}

void FixedJoystick::Reverted() {
    OnAbilityPointerUp.Raise();
    // Cleared only here, since Released still has to tell a drag from a tap.
    isDragged = false;
    // Stops a spring left from an earlier release, so that two tweens do not drive the scale
    // together.
    Tween::Cancel(entity);
    entity->SetLocalScale(Vec3(kReleasedScale));
    Tween::Scale(entity, Vec3(1), kSpringSeconds).Eased(Ease::OutBack);
}
