#pragma once

#include "abilities/abilities.h"

class ShieldUpSO : public AbilitySO {
public:
    /// Seconds that the shield holds: too long and the caster wins every exchange, too short and
    /// it is over before the fight.
    float duration = 0;
    /// The share of incoming damage that is taken off, from 0 to 1: near 1 and the caster cannot
    /// be worn down at all; below about 0.2 the shield makes no difference that anyone notices.
    float damageReducetionPercentage = 0;
    OptionalRef<ParticleSystem> vfx;
    OptionalRef<ParticleSystem> enemyVFX;
    /// Seconds that the shield's effect lives; shorter than `duration` and the shield holds unseen.
    float vfxDuration = 0;
    FIELDS_WITH_BASE(AbilitySO, duration, damageReducetionPercentage, vfx, enemyVFX, vfxDuration)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// Softens every hit for a while. The cast is over at once, so the cooldown runs meanwhile; should
/// it be shorter than the shield, the first shield's end also ends the second.
class ShieldUp : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void SetDataSO(Ref<AbilitySO> settings) override { so = settings.As<ShieldUpSO>(); }
    void AbilityStartEffect(Vec3 movePos) override;

private:
    void SetReduction(float share);

    Ref<ShieldUpSO> so;
};
