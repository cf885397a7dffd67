#pragma once

#include "abilities/abilities.h"

class BooSpecialSO : public AbilitySO {
public:
    /// Seconds of the terror: too long and the enemies spend the match fleeing, too short and it
    /// drains nobody.
    float abilityDuration = 0;
    /// Added to the caster's speed for that time, as a share (0.45 is 45% faster). Above about 1
    /// the caster crosses the arena before anyone can turn to it; near 0 it cannot catch those it
    /// scares.
    float speedModifierPercentage = 0;
    /// Units: the reach of the terror and of the drain. Too wide and there is no getting away from
    /// it; too narrow and only those on top of the caster are caught.
    float effectRadius = 0;
    LayerMask characterLayer;
    /// Seconds that an enemy flees, and between two drains of it. Both pass by one physics step a
    /// frame. A long flight takes the enemy out of the fight; a short delay drains it fast.
    float debuffDuration = 0;
    float delayPerDrain = 0;
    /// The share of the ability's damage that a drain takes, and the share of that which heals
    /// the caster, from 0 to 1. Too much of both and Boo cannot be worn down while it drains.
    float damageModifierPercentage = 1;
    float healPercentage = 0;

    /// On the caster: throughout, at the start and at the end, each with its seconds. An effect
    /// kept longer than its moment lingers after the terror has changed or ended and misleads the
    /// other players; a shorter one is cut off before it reads.
    OptionalRef<ParticleSystem> vfx;
    OptionalRef<ParticleSystem> enemyVFX;
    float vfxDuration = 0;
    OptionalRef<ParticleSystem> spawnVFX;
    OptionalRef<ParticleSystem> enemySpawnVFX;
    float spawnVFXDuration = 0;
    OptionalRef<ParticleSystem> despawnVFX;
    OptionalRef<ParticleSystem> enemyDespawnVFX;
    float despawnVFXDuration = 0;
    /// On a fleeing enemy, and flying from a drained one to the caster, with the seconds of the
    /// flight and of the effect. A flight longer than the delay between drains stacks the trails
    /// into a blur; one too short jumps, and no one sees where the health went.
    OptionalRef<ParticleSystem> fearVFX;
    OptionalRef<ParticleSystem> drainVFX;
    OptionalRef<ParticleSystem> enemyDrainVFX;
    float drainVfxTravelDuration = 0;
    float drainVFXDuration = 0;
    FIELDS_WITH_BASE(AbilitySO, abilityDuration, speedModifierPercentage, effectRadius,
                     characterLayer, debuffDuration, delayPerDrain, damageModifierPercentage,
                     healPercentage, vfx, enemyVFX, vfxDuration, spawnVFX, enemySpawnVFX,
                     spawnVFXDuration, despawnVFX, enemyDespawnVFX, despawnVFXDuration, fearVFX,
                     drainVFX, enemyDrainVFX, drainVfxTravelDuration, drainVFXDuration)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A haunting that nothing cuts short: the caster is invisible and fast, and enemies near it flee
/// while it drains them. Their terror runs out in its own time, even after the haunting.
class BooSpecial : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void SetDataSO(Ref<AbilitySO> settings) override { so = settings.As<BooSpecialSO>(); }
    void AbilityStartEffect(Vec3 movePos) override;
    void AbilityEndEffect() override;
    float GetAbilityDistance(float /*magnitude*/) const override { return so->effectRadius; }
    float GetAbilityRadius() const override { return so->effectRadius; }

private:
    struct TerrifiedPlayer {
        float durationRemaining = 0;
        float durationTillNextDrain = 0;
        Ref<PlayerHandler> playerHandler;
        Ref<ParticleSystem> vfx;
    };

    void OnFrame() override;
    void OnDisable() override;

    Routine AbilitySequences();
    void DetectPlayer();
    void Terrify(Ref<PlayerHandler> enemy);
    /// These two tell whether the terror goes on.
    bool Haunt(TerrifiedPlayer& entry);
    bool Drain(Ref<PlayerHandler> victim);
    static void Calm(const TerrifiedPlayer& entry);

    Ref<BooSpecialSO> so;
    SpeedChange boost;
    std::vector<TerrifiedPlayer> terrifiedPlayers;
};
