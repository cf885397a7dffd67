/*
 * Sets the object to its start size whenever it is enabled and tweens it to full scale.
 */
#include "menus/widgets/tween_animator.h"

#include "engine/content/register.h"
#include "engine/scene/tween.h"

namespace TumboFray::Animation {

REGISTER(TweenAnimation)
REGISTER(TweenAnimator)

void TweenAnimator::OnEnable() {
    // The fallback keeps the asset's default half size and 0.4 seconds, but not its overshooting
    // curve.
    TweenAnimation plain;
    plain.type = Ease::Linear;
    plain.overshoot = 0;
    const TweenAnimation& pop = tweenAnimation ? *tweenAnimation : plain;

    entity->SetLocalScale(pop.startSize);
    Tween::Scale(entity, Vec3(1), pop.duration)
        .Eased(pop.type, pop.overshoot)
        .Unscaled(pop.isIgnoreTimeScale);
}

}  // namespace TumboFray::Animation
