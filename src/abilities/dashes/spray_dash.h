#pragma once

#include "abilities/dashes/rush.h"

class GameEvent;
class PoisonProjectile;

class SprayDashSO : public AbilitySO {
public:
    Ref<PoisonProjectile> poisonCloud;
    Ref<PoisonProjectile> enemyPoisonCloud;
    /// Seconds between waves. The caster stands still for four of them, so too long leaves it a
    /// sitting target.
    float waveInterval = 0;
    /// Seconds between two bites of the poison: shorter bites harder.
    float damageTickInterval = 0;
    /// Wave n flies n times 1.5 this speed (units a second), and n times `distancePerWave` plus one
    /// unit. Faster or further and the spray covers the arena's width; slower or shorter and it
    /// only reaches those already on top of the caster.
    float travelSpeed = 0;
    float distancePerWave = 0;
    /// Seconds that a cloud stays, and that its poison lasts. Too long and the spray closes off the
    /// arena; too short and it is gone before anybody walks in.
    float lifeSpan = 0;
    OptionalRef<GameEvent> onHit;
    OptionalRef<ParticleSystem> sprayVFX;
    OptionalRef<ParticleSystem> poisonTickVFX;
    /// Seconds over the full range: too long and the dash is easy to dodge, too short and it cannot
    /// be seen coming.
    float dashDuration = 0;
    Ease dashTweenType = Ease::Linear;
    Ref<WallKnockbackSO> knockbackSO;
    /// Units: the radii of the balls swept for characters and for walls. Too wide and it hits what
    /// it only passed, or stops at walls beside it; too narrow and it misses what it ran through.
    float characterCollisionWidth = 0;
    float obstacleCollisionWidth = 0;
    LayerMask characterLayer;
    LayerMask obstacleLayer;
    bool isStopByFirstContact = false;
    FIELDS_WITH_BASE(AbilitySO, poisonCloud, enemyPoisonCloud, waveInterval, damageTickInterval,
                     travelSpeed, distancePerWave, lifeSpan, onHit, sprayVFX, poisonTickVFX,
                     dashDuration, dashTweenType, knockbackSO, characterCollisionWidth,
                     obstacleCollisionWidth, characterLayer, obstacleLayer, isStopByFirstContact)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A rush that poisons the enemy it hits, then stands and sprays three widening waves of clouds.
class SprayDash : public Rush {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void SetDataSO(Ref<AbilitySO> so) override;
    void AbilityStartEffect(Vec3 /*movePos*/) override { caster.Turn(direction); }

    float GetAbilityWidth() const override { return 0; }
    float GetAbilityAngle() const override;

private:
    void Init() override { ListenForInterruptions(); }
    void Interupted() override;
    void StrikeContact(Ref<PlayerHandler> victim) override;
    void StopAtContact() override;

    void BeginSpray();
    Routine Spray();
    void SpawnWave(int wave);

    Ref<SprayDashSO> sprayDashSO;
    RoutineId sprayRoutine = 0;
};
