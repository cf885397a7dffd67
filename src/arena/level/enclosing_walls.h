#pragma once

#include <array>
#include <deque>
#include <set>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class LevelObjSpikes;
class SfxSO;

class EnclosingWallsData : public Asset {
public:
    /// Seconds from the scene's creation to the first ring, and between rings.
    float initialDelay = 6;
    float intervalDelay = 7;
    /// Of this many units in an older ring, one keeps its gas.
    int spawnAfterUnitAmount = 5;
    Ref<LevelObjSpikes> template_;
    /// Heard everywhere, once for each ring.
    OptionalRef<SfxSO> ringSFX;
    FIELDS(initialDelay, intervalDelay, spawnAfterUnitAmount, template_, ringSFX)
};

/// Closes a grid of cells ring by ring from the outside: on a timer, or online at the server's
/// word. Its object is the middle of a corner cell, and the units stand 2 above it.
class EnclosingWalls : public Component {
public:
    Ref<EnclosingWallsData> data;
    /// The size of a cell, and their number along each axis; y places nothing.
    Vec3 step{2, 0, 2};
    std::array<int, 3> dimension{2, 0, 2};
    /// The last ring that the timer places.
    int maxStep = 8;
    FIELDS(data, step, dimension, maxStep)

    /// The server's word on the rings: places exactly this ring, unless it is the one named last,
    /// which at first is 0.
    void NetworkStepUpdate(int ring);
    /// How many units are prepared ahead, one a second.
    int GetInstanceLimit() const;
    void DisableAllGasEffect();
    /// Places ring `id`, counted from the outside.
    void spirallyDFSTravserse(int id);

private:
    void OnCreate() override;
    Routine PrepareInstances();
    Routine DelayedSpawnWalls(int firstRing);
    Ref<LevelObjSpikes> GetInstance();
    void PlaceUnit(int column, int row, int gasCounter);

    int currStep = 0;
    /// Those that the server has named, of the grid's rings.
    std::set<int> laidRings;
    /// The units of the newest ring whose gas stops at the next.
    std::vector<Ref<LevelObjSpikes>> spikeToDisable;
    std::deque<Ref<LevelObjSpikes>> standByInstances;
    /// Units prepared plus units handed out.
    int instanceCount = 0;
};

/// Effects that stay still until something tagged "DangerZoneOverlay" reaches this trigger.
class DangerZoneVFXGroup : public Component {
public:
    std::vector<Ref<Entity>> ParticlesList;
    FIELDS(ParticlesList)

    void PlayAllParticles();
    void StopAllParticles();

    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void OnCreate() override { StopAllParticles(); }
};
