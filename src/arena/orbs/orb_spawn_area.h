#pragma once

#include "arena/level/level_obj_base.h"

class ParticleSystem;
class SfxSO;

/// Throws an orb into a ring around itself at a fixed interval, and marks the place beforehand.
class LevelObjOrbSpawnArea : public LevelObjBase {
public:
    enum class State { IDLE, SPAWNING };

    LevelObjOrbSpawnArea() { TypeID = ObjectTypeID::ORB_SPAWNAREA; }

    /// Seconds between throws, and how many of them the marker shows.
    float SpawnInterval = 0;
    float SpawningDuration = 0;
    /// The ring's inner and outer radius.
    Vec2 SpawnRadius{0};
    /// How far from the marker an orb lands. The first has no marker: it lands by the origin.
    float dist = 1;
    Ref<Entity> orbTemplate;
    Ref<ParticleSystem> OrbSpawnIndicatorVFX;
    OptionalRef<ParticleSystem> idleVFX;
    OptionalRef<ParticleSystem> spawningVFX;
    OptionalRef<ParticleSystem> spawnedVFX;
    OptionalRef<SfxSO> SpawnOrbSOSFX;
    FIELDS_WITH_BASE(LevelObjBase, SpawnInterval, SpawningDuration, SpawnRadius, dist, orbTemplate,
                     OrbSpawnIndicatorVFX, idleVFX, spawningVFX, spawnedVFX, SpawnOrbSOSFX)

    State CurrentState = State::IDLE;

    Vec3 GetRandomPointInDonut() const;
    void SpawnGem();

private:
    void InitLevelObj() override;
    Routine Cycle();
    void ChangeState(State state);
    void ShowThrow();

    Vec3 positionToSpawn{0};
};

/// Throws an orb a fixed distance in a random direction, after each two waits.
class OrbDispenser : public Component {
public:
    /// Shown during the second wait.
    OptionalRef<Entity> effect;
    Ref<Entity> orbTemplate;
    float dist = 1;
    float waitTime = 4;
    FIELDS(effect, orbTemplate, dist, waitTime)

private:
    void OnStart() override { StartRoutine(Dispensing()); }
    Routine Dispensing();
    void ShowEffect(bool isShown);
};

/// Keeps its children, which are further sources of orbs, switched off until sudden death.
class AdditionalOrbSpawners : public Component {
public:
    void ShowAllChildren(int phase);
    void SetChildrenActive(bool isActive);

private:
    void OnCreate() override { SetChildrenActive(false); }
    void OnStart() override;
    void OnDisable() override;
};
