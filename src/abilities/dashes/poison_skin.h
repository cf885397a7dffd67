#pragma once

#include "abilities/dashes/dash.h"
#include "abilities/dashes/rush.h"

class GameEvent;
class PoisonProjectile;

/// Here both collision widths are the radii of balls.
class PoisonSkinSO : public DashSO {
public:
    Ref<PoisonProjectile> poisonCloud;
    Ref<PoisonProjectile> enemeyPoisonCloud;
    /// Seconds between two bites of a cloud's poison: shorter bites harder, since each one takes
    /// the same share.
    float damageTickInterval = 0;
    /// Seconds between two clouds of the trail: too long and the trail has gaps to walk through,
    /// too short and the clouds pile up into one wall.
    float waveInterval = 0;
    /// Seconds that a cloud stays, and that its poison lasts. Too long and the trail closes off
    /// the arena; too short and it is gone before anybody walks in.
    float lifeSpan = 0;
    OptionalRef<GameEvent> onHit;
    FIELDS_WITH_BASE(DashSO, poisonCloud, enemeyPoisonCloud, damageTickInterval, waveInterval,
                     lifeSpan, onHit)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// An invincible rush that bounces off walls until its range is spent, trailing poison clouds.
class PoisonSkin : public Rush {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void AbilityEnd() override;
    void SetDataSO(Ref<AbilitySO> so) override;
    void AbilityStartEffect(Vec3 movePos) override;
    void AbilityEndEffect() override;

    float GetAbilityDistanceWithWallCollision(Vec3 aim) const override;
    float GetAbilityWidth() const override { return tuning.characterRadius; }

private:
    void Init() override { ListenForKnockOut(); }
    void Interupted() override;

    void RunLeg(const Leg& leg);
    void Bounce();
    Routine Spraying();

    Ref<PoisonSkinSO> poisonSkinSO;
    Ref<ParticleSystem> dashVFX;
    /// What is left of the range after the present leg, and the way the next one goes.
    float remainingDistance = 0;
    Vec3 reflectDirection{0};
    /// How many legs in a row had a wall right in front of them.
    int blockedLegs = 0;
    RoutineId sprayingRoutine = 0;
};
