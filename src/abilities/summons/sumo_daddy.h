#pragma once

#include "abilities/abilities.h"
#include "abilities/summons/followers.h"

class PlayerHandler;

class SumoDaddySO : public AbilitySO {
public:
    /// The follower's template: a bot that follows.
    Ref<Followers::Follower> sumoAI;
    /// Units: how near an enemy must come for the follower to set on it, and how near it keeps to
    /// the caster otherwise. Too wide a watch and it chases across the arena, leaving its owner;
    /// too narrow and it lets enemies walk past. Too near a keep and it gets in its owner's way.
    float detectionRadius = 0;
    float nearPlayerRange = 0;
    /// The longest throw in units, and its seconds: a long throw plants it in the enemy's midst, a
    /// slow one can be seen landing and avoided.
    float deployDistance = 0;
    float summonDuration = 0;
    /// Seconds from the landing to the follower's appearance: too long and the throw is wasted
    /// while the fight moves on.
    float spawnDuration = 0;
    LayerMask obstacleLayer;
    /// Units: the radius of the circle that marks the landing. Wider than the follower's reach
    /// and it warns of more than is there; narrower and it hides where the follower lands.
    float indicatorRadius = 3;
    Ref<Entity> summonProjectile;
    OptionalRef<ParticleSystem> summonVFX;
    OptionalRef<ParticleSystem> enemySummonVFX;
    FIELDS_WITH_BASE(AbilitySO, sumoAI, detectionRadius, nearPlayerRange, deployDistance,
                     summonDuration, spawnDuration, obstacleLayer, indicatorRadius,
                     summonProjectile, summonVFX, enemySummonVFX)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// Throws a lure, at which a follower appears unless the caster is pushed meanwhile. A caster has
/// one follower, which every later throw moves or brings back. The server never hears of it.
class SumoDaddy : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void SetDataSO(Ref<AbilitySO> so) override { sumoDaddySO = so.As<SumoDaddySO>(); }

    float GetAbilityDistance(float magnitude) const override {
        return Clamp01(magnitude) * sumoDaddySO->deployDistance;
    }
    float GetAbilityRadius() const override { return sumoDaddySO->indicatorRadius; }
    float GetAbilityHeight() const override { return sumoDaddySO->deployDistance; }

private:
    Routine SummonMinion(Vec3 aim);
    void Throw(Vec3 landing);
    void Beckon(Vec3 landing);
    void SpawnMinion(Vec3 landing);
    void CreateMinion(Vec3 landing);
    void RecallMinion();

    Ref<SumoDaddySO> sumoDaddySO;
    Ref<PlayerHandler> currMinion;
};
