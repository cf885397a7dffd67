#pragma once

#include "engine/core/ease.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Rect;
class SfxSO;

/// A popup's entrance: its body grows from half size while it fades in, whatever the time scale.
struct TweenUiBody {
    OptionalRef<Rect> body;
    OptionalRef<CanvasGroup> canvasGroup;
    Ease type = Ease::OutBack;
    float duration = 0.4F;
    float overshoot = 2;
    FIELDS(body, canvasGroup, type, duration, overshoot)

    /// Does nothing without a body.
    void Play(Callback<> onComplete = {}) const;
    void SetInteractable(bool isInteractable) const;
};

/// Lets content close a popup that lives inside a screen: `onClick: {on: Popup, call: Hide}`.
class Hideable : public Component {
public:
    void Hide() { entity->SetActive(false); }
};

/// Plays the entrance whenever its object is shown, for popups whose own code does not.
class PopIn : public Component {
public:
    TweenUiBody entrance;
    OptionalRef<SfxSO> sound;
    FIELDS(entrance, sound)

private:
    void OnEnable() override;
};
