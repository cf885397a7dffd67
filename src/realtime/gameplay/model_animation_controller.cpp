/*
 * Starts the stun and dash effects on a character and sets OverridedAnimation, one flag that stays
 * true until a Stop method clears it, whichever effect set it.
 */
#include "realtime/gameplay/model_animation_controller.h"

#include "abilities/dashes/dash.h"
#include "characters/movement/basic_movement.h"
#include "engine/content/register.h"

REGISTER(ModelAnimationController)

void ModelAnimationController::PlayStun(Ref<BasicMovement> movement) {
    constexpr float STUN_SECONDS = 0.5F;
    movement->StartRoutine(movement->AnimateStun(STUN_SECONDS));
    OverridedAnimation = true;
}

void ModelAnimationController::PlayDash(Ref<BasicMovement> movement, Vec3 destination) {
    dash->PlayDashEffect(movement, destination);
    OverridedAnimation = true;
}
