#pragma once

#include "engine/scene/component.h"

class LevelObjBase;
class LevelObjOrbSpawnPoint;
class OrbData;
class OrbStats;

/// Creates orbs and power packs on request, and knows the places where bots can find more. Every
/// match scene has one.
class OrbSpawner : public Component {
public:
    static inline Ref<OrbSpawner> instance;

    std::vector<Ref<::OrbStats>> orbStats;
    Ref<::OrbData> orbData;
    FIELDS(orbStats, orbData)

    static Ref<::OrbData> OrbData() { return instance->orbData; }
    static const std::vector<Ref<::OrbStats>>& OrbStats() { return instance->orbStats; }

    /// These two appear at the spawner, for the caller to throw. Missing without a template.
    static Ref<Entity> SpawnRandomOrb();
    static Ref<Entity> SpawnPowerPack();
    /// Without the spawn animation.
    static Ref<Entity> SpawnRandomOrb(Vec3 position);

    static void AddOrbSpawnPoint(Ref<LevelObjOrbSpawnPoint> point);
    /// The scene's own launch pads are found on the first frame.
    static void AddLaunchPad(Ref<LevelObjBase> pad);
    static bool IsSafeSpawnPointAvailable();
    /// These two skip what is outside the safety zone or used up, and may find nothing.
    static Ref<LevelObjOrbSpawnPoint> GetNearestOrbSpawnPoint(Ref<Entity> target);
    static Ref<LevelObjBase> GetNearestLaunchPad(Ref<Entity> target);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    std::vector<Ref<LevelObjOrbSpawnPoint>> levelObjOrbSpawnPoints;
    std::vector<Ref<LevelObjBase>> levelObjLaunchPads;
};
