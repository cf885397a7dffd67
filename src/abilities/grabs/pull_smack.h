#pragma once

#include "abilities/abilities.h"

class DestructableObject;

class PullSO : public AbilitySO {
public:
    /// Seconds before the tongue leaves, that it takes to its full reach, and from its hit or miss
    /// to the end of the cast. The clip "specialskill" is timed to them. Longer and the lick is
    /// easy to walk out of and leaves the caster open; shorter and nobody sees it coming.
    float windUpDelay = 0;
    float lickDuration = 0;
    float windDownDelay = 0;
    /// Units: the radius of the tongue's tip. Too wide and it catches those beside its line, too
    /// narrow and it misses what it touched.
    float lickDetectionRadius = 0;
    LayerMask lickDetectionMask;
    LayerMask obstacleMask;
    bool isBlockByWall = false;
    /// Its distance is how far behind the caster the victim comes down.
    Ref<WallKnockbackSO> knockbackData;
    OptionalRef<ParticleSystem> hitVFX;
    OptionalRef<ParticleSystem> lickVFX;
    FIELDS_WITH_BASE(AbilitySO, windUpDelay, lickDuration, windDownDelay, lickDetectionRadius,
                     lickDetectionMask, obstacleMask, isBlockByWall, knockbackData, hitVFX, lickVFX)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A tongue that hits the crates on its way and flings the first enemy back past the caster.
class PullSmack : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void SetDataSO(Ref<AbilitySO> so) override { pullSO = so.As<PullSO>(); }
    void AbilityStartEffect(Vec3 direction) override;
    void AbilityHitEffect(Vec3 hitPosition, float remainingDistance) override;
    void AbilityEndEffect() override;

    float GetAbilityDistance(float /*magnitude*/) const override { return Range(); }
    float GetAbilityDistanceWithWallCollision(Vec3 /*direction*/) const override { return Range(); }
    float GetAbilityWidth() const override { return pullSO->lickDetectionRadius; }
    float GetAbilityHeight() const override { return Range(); }

private:
    void Init() override { ListenForInterruptions(); }
    void Interupted() override;

    float Reach(Vec3 direction) const;
    Routine Lick(Vec3 startPoint, Vec3 endPoint);
    void HitBreakables(Vec3 tip);
    Ref<PlayerHandler> EnemyAt(Vec3 tip) const;
    void Smack(Ref<PlayerHandler> victim);
    /// Skips to where the tongue is on its way back with `share` of its length out.
    void ReelIn(float share);
    void Finish();

    Ref<PullSO> pullSO;
    /// Each takes one hit a cast.
    std::vector<Ref<DestructableObject>> damagedBreakables;
    RoutineId lickRoutine = 0;
};
