#pragma once

#include "abilities/dashes/rush.h"

class GameEvent;
class PoisonProjectile;

class SprayDashSO : public AbilitySO {
public:
    Ref<PoisonProjectile> poisonCloud;
    Ref<PoisonProjectile> enemyPoisonCloud;
    /// Seconds between waves. The caster stands still for four of them.
    float waveInterval = 0;
    float damageTickInterval = 0;
    /// Wave n flies n times 1.5 this speed, and n times `distancePerWave` plus one unit.
    float travelSpeed = 0;
    float distancePerWave = 0;
    /// Seconds that a cloud stays, and that its poison lasts.
    float lifeSpan = 0;
    OptionalRef<GameEvent> onHit;
    OptionalRef<ParticleSystem> sprayVFX;
    OptionalRef<ParticleSystem> poisonTickVFX;
    /// Seconds over the full range.
    float dashDuration = 0;
    Ease dashTweenType = Ease::Linear;
    Ref<WallKnockbackSO> knockbackSO;
    /// The radii of balls.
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
