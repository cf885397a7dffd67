#pragma once

#include "abilities/dashes/dash.h"

class RockBashSO : public DashSO {
public:
    /// Units of the bash's reach around the arrival: too wide and it hits those who dodged, too
    /// narrow and it is only the dash's own hit.
    float bashRadius = 0;
    Ref<WallKnockbackSO> bashKBData;
    OptionalRef<ParticleSystem> impactVFX;
    OptionalRef<ParticleSystem> enemyImpactVFX;
    /// Seconds that the impact's effect lives.
    /// Shorter than the effect and it is cut off mid-play; longer does no harm but keeps a spent
    /// object about.
    float impactVFXDuration = 0;
    FIELDS_WITH_BASE(DashSO, bashRadius, bashKBData, impactVFX, enemyImpactVFX, impactVFXDuration)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A dash that throws back every enemy around its arrival. One that is stopped early does not.
class RockBash : public Dash {
public:
    void SetDataSO(Ref<AbilitySO> so) override;
    void AbilityEndEffect() override;
    float GetAbilityRadius() const override { return rockBashSO->bashRadius; }

private:
    void DashTween(Vec3 movePos, float targetDistance) override;
    void Arrive();
    void Impact();

    Ref<RockBashSO> rockBashSO;
};
