/*
 * Closes an arena in with rings of spike units, from the edge of a grid inwards. Offline a routine
 * lays the rings on a timer; in online matches NetworkStepUpdate names the ring to lay. Both go
 * through the same ring-laying method, which takes units from a stock that is filled slowly in
 * advance. Laying a ring also turns off the gas of most units of the one before.
 */
#include "arena/level/enclosing_walls.h"

#include "arena/level/spikes.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"

REGISTER(EnclosingWallsData)
REGISTER(EnclosingWalls)
REGISTER(DangerZoneVFXGroup)

namespace {

constexpr float kUnitHeight = 2;
constexpr float kSecondsPerPreparedUnit = 1;

/// Sides start at different counts, so that the gas of neighbouring rings does not line up.
int FirstGasCounter(int index, int period) {
    // With a period of 4, even indices start at 2 and odd ones at 0.
    return index % 2 == 1 ? 0 : period / 2;
}

}  // namespace

void EnclosingWalls::OnCreate() {
    if (!OnlineMatch::IsPlayingMulti()) {
        StartRoutine(DelayedSpawnWalls(0));
    }
    StartRoutine(PrepareInstances());
}

int EnclosingWalls::GetInstanceLimit() const {
    int limit = 1;
    for (int axis = 0; axis < std::ssize(dimension); ++axis) {
        if (step[axis] != 0) {
            // A dimension of 10 with a step of 3 counts as 3. Axes with no step are left out, and
            // a step larger than its dimension still counts as 1.
            limit *= std::max(FloorToInt(float(dimension[axis]) / step[axis]), 1);
        }
    }
    return limit;
}

Routine EnclosingWalls::PrepareInstances() {
    while (instanceCount < GetInstanceLimit()) {
        ++instanceCount;
        standByInstances.push_back(Instantiate(data->template_, Ref<Entity>(entity)));
        standByInstances.back()->GetEntity()->SetActive(false);
        // Spreads the cost of making units over time, one a second, instead of making a whole
        // ring's worth in one frame.
        co_await Seconds(kSecondsPerPreparedUnit);
    }
}

Ref<LevelObjSpikes> EnclosingWalls::GetInstance() {
    ++instanceCount;
    // Rings can close faster than the stock fills; the missing unit is then made on the spot.
    if (standByInstances.empty()) {
        standByInstances.push_back(Instantiate(data->template_, Ref<Entity>(entity)));
    }
    const Ref<LevelObjSpikes> unit = standByInstances.front();
    standByInstances.pop_front();
    unit->GetEntity()->SetActive(true);
    return unit;
}

Routine EnclosingWalls::DelayedSpawnWalls(int firstRing) {
    for (int ring = firstRing; ring <= maxStep; ++ring) {
        co_await Seconds(ring == 0 ? data->initialDelay : data->intervalDelay);
        spirallyDFSTravserse(ring);
    }
}

void EnclosingWalls::NetworkStepUpdate(int ring) {
    // A ring below 0 would lie outside the grid, and be as large as the message likes.
    if (ring < 0 || std::exchange(currStep, ring) == ring) {
        return;
    }
    // Rings only close in, so one that stands already is not laid a second time: a server that
    // names the same rings over and over costs nothing more than their first laying.
    const bool isInTheGrid = ring <= dimension[0] - 1 - ring && ring <= dimension[2] - 1 - ring;
    // A ring past the middle still goes through, which turns off the last ring's gas and lays
    // nothing. It is not put in laidRings, so that set stays no larger than the grid's number of
    // rings.
    if (!isInTheGrid || laidRings.insert(ring).second) {
        spirallyDFSTravserse(ring);
    }
}

void EnclosingWalls::DisableAllGasEffect() {
    for (const Ref<LevelObjSpikes>& unit : std::exchange(spikeToDisable, {})) {
        unit->DisableGasEffect();
    }
}

void EnclosingWalls::spirallyDFSTravserse(int id) {
    DisableAllGasEffect();
    const int lastColumn = dimension[0] - 1 - id;
    const int lastRow = dimension[2] - 1 - id;
    if (lastColumn < id || lastRow < id) {
        return;
    }
    // At least 1, as the counter is divided by it below.
    const int period = std::max(data->spawnAfterUnitAmount, 1);
    int counter = FirstGasCounter(id, period);
    // These two rows include the corners, so the side columns below skip them. Ring 1 of a 6 by 5
    // grid spans columns 1 to 4 and rows 1 to 3: 8 units here and 2 below.
    for (int column = id; column <= lastColumn; ++column, ++counter) {
        PlaceUnit(column, id, counter % period);
        PlaceUnit(column, lastRow, counter % period);
    }
    counter = FirstGasCounter(lastColumn + 1, period) + 1;
    for (int row = id + 1; row < lastRow; ++row, ++counter) {
        PlaceUnit(id, row, counter % period);
        PlaceUnit(lastColumn, row, counter % period);
    }
    if (data->ringSFX) {
        data->ringSFX->PlaySound();
    }
}

void EnclosingWalls::PlaceUnit(int column, int row, int gasCounter) {
    const Ref<LevelObjSpikes> unit = GetInstance();
    // Units are children of this object, so grid places are relative to it.
    unit->GetEntity()->SetLocalPosition({step.x * float(column), kUnitHeight, step.z * float(row)});
    // One unit in each period, where the counter is 0, keeps its gas; the others lose theirs when
    // the next ring is laid.
    if (gasCounter > 0) {
        spikeToDisable.push_back(unit);
    }
}

void DangerZoneVFXGroup::PlayAllParticles() {
    for (const Ref<Entity>& object : ParticlesList) {
        // Switched on before its effects are played, as the object may have been inactive.
        // StopAllParticles leaves it active.
        object->SetActive(true);
        for (const Ref<ParticleSystem>& effect : object->GetAllInChildren<ParticleSystem>()) {
            effect->Play();
        }
    }
}

void DangerZoneVFXGroup::StopAllParticles() {
    for (const Ref<Entity>& object : ParticlesList) {
        for (const Ref<ParticleSystem>& effect : object->GetAllInChildren<ParticleSystem>()) {
            effect->Stop();
        }
    }
}

void DangerZoneVFXGroup::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag("DangerZoneOverlay")) {
        PlayAllParticles();
    }
}
