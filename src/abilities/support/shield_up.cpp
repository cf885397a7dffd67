/*
 * Sets a damage reduction on the caster, shows the shield and ends the cast at once, while a timer
 * takes the reduction off later.
 */
#include "abilities/support/shield_up.h"

#include "abilities/ability_settings.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "foundation/effects/effect_manager.h"

REGISTER(ShieldUpSO)

void ShieldUpSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<ShieldUp>(this);
}

bool ShieldUp::Execute(Vec3, bool) {
    return ExecuteInPlace([this] {
        SetReduction(so->damageReducetionPercentage);
        AbilityStartEffect(Vec3(0));
        // Not bound to the caster: a push would cancel it, and the shield would hold for ever.
        Tween::After(so->duration, {this, [this] { SetReduction(0); }});
        AbilityEnd();
    });
}

// Overwrites the share and does not add to it, so shields never stack, and passing 0 removes
// whatever reduction is set at that moment.
void ShieldUp::SetReduction(float share) {
    caster->StunHandler()->damageReductionPercentage = share;
}

void ShieldUp::AbilityStartEffect(Vec3) {
    PlayCastAnimation();
    EffectManager::SpawnVFXWithLifeSpan(caster.ForSide(so->vfx, so->enemyVFX), Position(),
                                        caster.Model().Rotation(), GetEntity(), so->vfxDuration);
    caster.Play(so->abilitySFX);
}
