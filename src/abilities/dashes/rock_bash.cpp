/*
 * Ends a dash with a blast around the landing point. DashTween passes Arrive to the slide as its
 * callback, and Arrive releases the caster, leaves the effect, lets Impact knock crates and strike
 * targets, and ends the ability last.
 */
#include "abilities/dashes/rock_bash.h"

#include "abilities/ability_settings.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"

REGISTER(RockBashSO)

void RockBashSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<RockBash>(this);
}

void RockBash::SetDataSO(Ref<AbilitySO> so) {
    Dash::SetDataSO(so);
    rockBashSO = so.As<RockBashSO>();
}

void RockBash::DashTween(Vec3 movePos, float targetDistance) {
    ShowDash();
    SetOff(movePos, targetDistance, {this, &RockBash::Arrive});
}

void RockBash::Arrive() {
    const RockBashSO& so = *rockBashSO;
    caster.Release();
    caster.Leave(caster.ForSide(so.impactVFX, so.enemyImpactVFX), so.impactVFXDuration);
    Impact();
    AbilityEnd();
}

void RockBash::Impact() {
    const RockBashSO& so = *rockBashSO;
    Combat::KnockBreakablesWithin(Position(), so.bashRadius, LayerMask::Of({"Obstacle"}));
    for (const Ref<PlayerHandler>& victim :
         caster.TargetsWithin(so.bashRadius, so.characterLayer)) {
        victim->BasicMovement()->PlayNormalHitSpark();
        // The third argument is the stun time: zero here, where PushDash passes the one from its
        // push data.
        Strike(victim, Damage(), 0, caster.PushAway(*victim, so.bashKBData->wallKnockback));
    }
}

void RockBash::AbilityEndEffect() {
    caster.Leave(rockBashSO->impactVFX, rockBashSO->impactVFXDuration);
}
