/*
 * Looks around the caster each frame for a stunned character and starts a slap at the first one
 * found. The slap holds the caster, waits for the swing and wakes the target.
 */
#include "abilities/melee/slap.h"

#include "abilities/ability_settings.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"

REGISTER(SlapSO)

namespace {

constexpr float kReach = 2;

}  // namespace

void SlapSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<Slap>(this);
}

void Slap::OnFrame() {
    if (!IsReady()) {
        return;
    }
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Position(), kReach, LayerMask::Of({Combat::kCharacterTag}))) {
        const Ref<BasicMovement> target = collider->Get<BasicMovement>();
        if (target && target->IsStunned && collider->HasTag(Combat::kCharacterTag)) {
            StartRoutine(Slapping(target));
            return;
        }
    }
}

Routine Slap::Slapping(Ref<BasicMovement> target) {
    IsCasting = true;
    caster.Hold();
    caster->anim->SetTrigger("Attack");
    co_await Seconds(slapSO->slappingDelay);
    // The target may be gone after the wait; the caster must be released all the same.
    if (target) {
        target->Wake();
    }
    ReleaseCaster();
}
