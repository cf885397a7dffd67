#pragma once

#include "abilities/dashes/dash.h"

class ChargeBashSO : public DashSO {
public:
    /// Units of the blast's reach at the arrival: too wide and it catches those who dodged the
    /// rush, too narrow and only a direct hit counts.
    float impactRadius = 0;
    /// Seconds from the arrival to the blast. Too long and the enemies have left; too short and
    /// the charge cannot be seen before it goes off.
    float chargeDuration = 0;
    OptionalRef<ParticleSystem> chargeVFX;
    OptionalRef<ParticleSystem> enemyChargeVFX;
    OptionalRef<ParticleSystem> impactVFX;
    OptionalRef<ParticleSystem> enemyImpactVFX;
    OptionalRef<SfxSO> impactSFX;
    FIELDS_WITH_BASE(DashSO, impactRadius, chargeDuration, chargeVFX, enemyChargeVFX, impactVFX,
                     enemyImpactVFX, impactSFX)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A harmless rush, a moment of charging, and a blast that drives every enemy around along the
/// rush. It reports no range, so a tap goes straight ahead; the server never hears of it.
class ChargeBash : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void SetDataSO(Ref<AbilitySO> so) override { chargeBashSO = so.As<ChargeBashSO>(); }
    float GetAbilityDistanceWithWallCollision(Vec3 direction) const override;

private:
    void Init() override { ListenForInterruptions(); }
    void Interupted() override;

    void Dash(Vec3 movePos, float timing);
    Routine Charging(Vec3 direction);
    void Blast(Vec3 direction);

    Ref<ChargeBashSO> chargeBashSO;
    Ref<ParticleSystem> dashVFX;
    TweenId dashTween = 0;
    RoutineId chargeRoutine = 0;
};
