/*
 * Plays a popup's entrance as one unscaled tween that drives the body's scale and, through its
 * update callback, the group's alpha. PopIn starts it on each enable, together with its sound.
 */
#include "foundation/widgets/tween_ui_body.h"

#include "engine/content/register.h"
#include "engine/scene/tween.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/null_safe.h"

REGISTER(Hideable, &Hideable::Hide)
REGISTER(PopIn)

void TweenUiBody::Play(Callback<> onComplete) const {
    constexpr float kStartScale = 0.5F;
    if (!body) {
        return;
    }
    const auto fade = [group = canvasGroup](float progress) {
        CanvasGroupExtensions::NullSafeSetAlpha(group, Clamp01(progress));
    };
    // Alpha and scale are set before the tween starts, so the popup is not seen at full size
    // first.
    fade(0);
    body->GetEntity()->SetLocalScale(Vec3(kStartScale));
    Tween::Scale(body->GetEntity(), Vec3(1), duration)
        .Eased(type, overshoot)
        .Unscaled()
        .OnUpdate({body, fade})
        .OnComplete(std::move(onComplete));
}

void PopIn::OnEnable() {
    entrance.Play();
    SfxSOExtension::PlaySound_(sound);
}

void TweenUiBody::SetInteractable(bool isInteractable) const {
    CanvasGroupExtensions::NullSafeSetInteratable(canvasGroup, isInteractable);
}
