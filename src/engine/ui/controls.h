#pragma once

#include <optional>

#include "engine/content/calls.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

class Rect;

/// A control. It and its children are drawn squashed while it is pressed and grey while it is not
/// interactable; neither touches the entity's scale or any colour.
class Selectable : public Component, public IPressHandler {
public:
    bool interactable = true;
    /// How much smaller it looks while pressed.
    float squash = 0.07F;
    bool greysOut = true;
    /// Called on every click ahead of all else: the place for its sound.
    Calls feedback;
    FIELDS(interactable, squash, greysOut, feedback)

    /// Its own flag and that of every canvas group above it.
    bool IsInteractable() const;
    /// The scale it is drawn at just now.
    float PressScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool isPressed = false;
    std::optional<float> changedAt;
};

class Button : public Selectable {
public:
    /// The authored calls run first, and `OnClick.Clear()` leaves them alone.
    Calls onClick;
    FIELDS_WITH_BASE(Selectable, onClick)

    Event<> OnClick;

    /// Clicks it, if it is running and interactable.
    void Click();
    void OnPointerClick(const PointerEvent& event) override;
};

class Toggle : public Selectable {
public:
    /// Each is active in its state only.
    OptionalRef<Entity> whenOn;
    OptionalRef<Entity> whenOff;
    FIELDS_WITH_BASE(Selectable, isOn, whenOn, whenOff)

    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override { SetIsOnWithoutNotify(isOn); }

    bool isOn = false;
};

/// A value in a range. Without a handle it is a progress bar, which touches pass by.
class Slider : public Selectable, public IDragHandler {
public:
    Slider();

    /// Gets the value's share of its parent's width; anchor it on the left.
    OptionalRef<Rect> fill;
    /// Is anchored at the value's share of its parent's width.
    OptionalRef<Rect> handle;
    /// Seconds that the picture takes to catch up with a value set by code.
    float glide = 0;
    FIELDS_WITH_BASE(Selectable, minValue, maxValue, value, fill, handle, glide)

    Event<float> OnValueChanged;

    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    /// The value's place in the range, 0 to 1; 0 for an empty range.
    float NormalizedValue() const;

    bool WantsPointer() const override { return bool(handle); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void Glide(float seconds);
    void Show(float share);

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    float shown = 0;
    int gliding = 0;
};
