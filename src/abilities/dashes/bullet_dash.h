#pragma once

#include "abilities/dashes/dash.h"
#include "abilities/dashes/rush.h"

class TimerTrap;

/// Here both collision widths are the radii of balls.
class BulletDashSO : public DashSO {
public:
    Ref<TimerTrap> bulletTemplate;
    OptionalRef<ParticleSystem> bulletFiredVFX;
    /// Seconds of fuse: too long and everybody walks away from the bomb, too short and nobody can.
    float delayDuration = 0;
    /// Units of the blast's reach: too wide and there is no getting out of it, too narrow and it
    /// only hurts those who stand still.
    float explodeRadius = 0;
    /// A factor of the caster's damage for the blast. Too high and the bomb outdoes the dash that
    /// laid it; too low and it is only a push.
    float bombDamageMultiplier = 0;
    Ref<WallKnockbackSO> bombKnockbackSO;
    /// Whom the blast reaches.
    LayerMask detectionMask;
    /// Of the marker that shows the blast's reach.
    Color friendlyColor = kWhite;
    Color hostileColor{1, 0, 0, 1};
    FIELDS_WITH_BASE(DashSO, bulletTemplate, bulletFiredVFX, delayDuration, explodeRadius,
                     bombDamageMultiplier, bombKnockbackSO, detectionMask, friendlyColor,
                     hostileColor)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// An invincible rush that leaves a bomb where it began.
class BulletDash : public Rush {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void AbilityEnd() override;
    void SetDataSO(Ref<AbilitySO> so) override;
    /// Online, this is how the bomb appears on every device, the caster's own included.
    void AbilityStartEffect(Vec3 movePos) override;

    float GetAbilityDistanceWithWallCollision(Vec3 aim) const override;
    float GetAbilityRadius() const override { return bulletDashSO->explodeRadius; }
    float GetAbilityWidth() const override { return tuning.characterRadius; }

private:
    void Init() override { ListenForInterruptions(); }
    void Interupted() override;
    void CheckForWallCollision(const Hits& wallHits) override;
    void Trap();

    Ref<BulletDashSO> bulletDashSO;
};
