#pragma once

#include "abilities/abilities.h"

class ShieldUpSO : public AbilitySO {
public:
    float duration = 0;
    /// The share of incoming damage that is taken off.
    float damageReducetionPercentage = 0;
    OptionalRef<ParticleSystem> vfx;
    OptionalRef<ParticleSystem> enemyVFX;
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
