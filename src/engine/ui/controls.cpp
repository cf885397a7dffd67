/*
 * Turns presses, clicks and drags into control state, and state into what is seen. A press only
 * records a flag and a time, from which PressScale works out the squash whenever it is asked.
 * Toggles and sliders store a new value and update their picture before raising their event. A
 * slider's picture may lag behind its value, as a tween moves the shown share separately.
 */
#include "engine/ui/controls.h"

#include <algorithm>

#include "engine/content/register.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect.h"

REGISTER(Button, &Button::Click)
REGISTER(Toggle)
REGISTER(Slider)

namespace {

constexpr float kSquashSeconds = 0.05F;
constexpr float kReboundSeconds = 0.25F;
constexpr float kReboundOvershoot = 3;

}  // namespace

bool Selectable::IsInteractable() const {
    bool isAllowed = interactable;
    // Starts at the control's own entity, so a group on the same object counts too. A disabled
    // group is passed over.
    for (Entity* step = entity; isAllowed && step != nullptr; step = step->RawParent()) {
        const Ref<CanvasGroup> group = step->Get<CanvasGroup>();
        isAllowed = !group || !group->IsEnabled() || group->interactable;
    }
    return isAllowed;
}

float Selectable::PressScale() const {
    if (!changedAt) {
        return 1;
    }
    const float age = Time::UnscaledNow() - *changedAt;
    // With a squash of 0.07, a press 0.025 seconds old has depth 0.5 and gives 0.965. After
    // release the easing overshoots 1, so the depth turns negative and the control briefly looks
    // larger than at rest.
    const float depth =
        isPressed ? Clamp01(age / kSquashSeconds)
                  : 1 - Eased(Ease::OutBack, Clamp01(age / kReboundSeconds), kReboundOvershoot);
    return 1 - squash * depth;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) {
        isPressed = true;
        changedAt = Time::UnscaledNow();
    }
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Does not ask IsInteractable, so a control switched off while held is still released.
    if (isPressed) {
        isPressed = false;
        changedAt = Time::UnscaledNow();
    }
}

void Selectable::OnDisable() {
    isPressed = false;
    changedAt.reset();
}

void Button::Click() {
    if (IsRunning() && IsInteractable()) {
        Guard([&] { feedback.Invoke(); });
        Guard([&] { onClick.Invoke(); });
        OnClick.Raise();
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Toggle::SetIsOn(bool on) {
    if (on != isOn) {
        SetIsOnWithoutNotify(on);
        OnValueChanged.Raise(on);
    }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    if (whenOn) {
        whenOn->SetActive(on);
    }
    if (whenOff) {
        whenOff->SetActive(!on);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        Guard([&] { feedback.Invoke(); });
        SetIsOn(!isOn);
    }
}

Slider::Slider() {
    squash = 0;
}

void Slider::OnCreate() {
    Show(NormalizedValue());
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? InverseLerp(minValue, maxValue, value) : 0;
}

void Slider::SetValue(float newValue) {
    // In this order a value that is not a number gives the minimum.
    newValue = std::max(minValue, std::min(newValue, maxValue));
    if (newValue != value) {
        value = newValue;
        Glide(glide);
        OnValueChanged.Raise(value);
    }
}

void Slider::SetRange(float min, float max) {
    if (min != minValue || max != maxValue) {
        minValue = min;
        maxValue = max;
        SetValue(value);
        // Needed even when the value stays the same, since its share moves: 5 is half of 0 to 10
        // but a quarter of 0 to 20.
        Glide(glide);
    }
}

void Slider::Glide(float seconds) {
    // The earlier tween must stop first, or both would write the shown share. The new one sets out
    // from what is shown now, so a change midway does not jump.
    Tween::Cancel(std::exchange(gliding, 0));
    if (seconds <= 0 || !IsRunning()) {
        Show(NormalizedValue());
        return;
    }
    gliding = Tween::Value(shown, NormalizedValue(), seconds, {this, &Slider::Show})
                  .Eased(Ease::OutCubic)
                  .Unscaled();
}

void Slider::Show(float share) {
    shown = share;
    if (fill) {
        fill->SetShare(0, share);
    }
    if (handle) {
        handle->SetAnchor({share, handle->Anchor().y});
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!handle || !IsInteractable()) {
        return;
    }
    // The handle's anchor is a share of its parent's width, so the touch is measured in that
    // parent's space. On a track from -100 to 100, x = 50 gives 0.75, or 7.5 in a range of 0 to
    // 10.
    const Entity& track = *handle->GetEntity()->Parent();
    const Area area = Rect::AreaOf(track);
    const float x = CanvasWalk::ScreenToLocal(track, event.position).x;
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, x)));
    // SetValue may have just started a glide; this cancels it and puts the handle at the new value
    // at once.
    Glide(0);
}
