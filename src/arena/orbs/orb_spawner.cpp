/*
 * Creates orbs and power packs from the match data's templates and finds the nearest usable spawn
 * point or launch pad. The static calls that create or search work through `instance`, so the
 * spawner has to exist before them. Spawn points arrive through `AddOrbSpawnPoint`, launch pads
 * through the scan in `OnStart` or through `AddLaunchPad`. Entries are not taken out again, so the
 * searches skip destroyed objects as they go.
 */
#include "arena/orbs/orb_spawner.h"

#include "arena/level/power_packs.h"
#include "arena/orbs/orb.h"
#include "arena/orbs/orb_data.h"
#include "arena/orbs/orb_spawn_point.h"
#include "arena/orbs/orb_stats.h"
#include "arena/orbs/safety_zone.h"
#include "characters/game_data.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "foundation/data/game_data_value.h"
#include "foundation/data/power_pack_data.h"

REGISTER(OrbSpawner)

namespace {

const GameDataValue& MatchData() {
    return *GameData::Instance->gameDataValue;
}

Ref<Entity> Copy(Ref<Entity> original, Vec3 position) {
    // A missing template gives null, which the callers test or pass on. The copy takes the
    // spawner's rotation.
    return original ? Instantiate(original, position, OrbSpawner::instance->Rotation()) : nullptr;
}

/// Of two equally near, the earlier.
template <class T, class Test>
Ref<T> NearestSafe(const std::vector<Ref<T>>& places, Vec3 from, Test isUsable) {
    Ref<T> nearest;
    for (const Ref<T>& place : places) {
        // The null test has to come first, since the other two read from the place.
        if (!place || !SafetyZone::IsInSafety(place->Position()) || !isUsable(*place)) {
            continue;
        }
        // Strictly nearer, so a tie keeps the earlier: at distances 7, 4 and 4 the second place
        // wins. While `nearest` is empty, the first usable place is accepted at whatever distance.
        if (!nearest || Distance(from, place->Position()) < Distance(from, nearest->Position())) {
            nearest = place;
        }
    }
    return nearest;
}

}  // namespace

void OrbSpawner::OnStart() {
    for (const Ref<LevelObjBase>& object : FindAll<LevelObjBase>()) {
        // The scan returns level objects of other kinds too, and `TypeID` tells the launch pads
        // apart.
        if (object->TypeID == ObjectTypeID::LAUNCH_PAD) {
            levelObjLaunchPads.push_back(object);
        }
    }
}

Ref<Entity> OrbSpawner::SpawnRandomOrb() {
    const Ref<Entity> orb = SpawnRandomOrb(instance->Position());
    if (orb) {
        orb->Get<Orb>()->ActivateSpawnVfx();
    }
    return orb;
}

// Copies the same template on each call; nothing is drawn at random here.
Ref<Entity> OrbSpawner::SpawnRandomOrb(Vec3 position) {
    return Copy(MatchData().orbTemplates, position);
}

Ref<Entity> OrbSpawner::SpawnPowerPack() {
    const Ref<Entity> pack = Copy(MatchData().powerPack, instance->Position());
    if (pack) {
        // Written to the new copy, so the shared template keeps its authored value.
        pack->Get<LevelObjPack>()->powerMultiplier = MatchData().packData->PowerIncrement;
    }
    return pack;
}

void OrbSpawner::AddOrbSpawnPoint(Ref<LevelObjOrbSpawnPoint> point) {
    instance->levelObjOrbSpawnPoints.push_back(point);
}

void OrbSpawner::AddLaunchPad(Ref<LevelObjBase> pad) {
    instance->levelObjLaunchPads.push_back(pad);
}

bool OrbSpawner::IsSafeSpawnPointAvailable() {
    return std::ranges::any_of(instance->levelObjOrbSpawnPoints,
                               [](const auto& point) { return point && point->IsInSafeZone(); });
}

Ref<LevelObjOrbSpawnPoint> OrbSpawner::GetNearestOrbSpawnPoint(Ref<Entity> target) {
    // Used points stay in the list, so their state is tested here. The result is null when no
    // ready point lies inside the zone, and callers must allow for that.
    return NearestSafe(instance->levelObjOrbSpawnPoints, target->Position(), [](const auto& point) {
        return point.CurrentState != LevelObjOrbSpawnPoint::State::USED;
    });
}

Ref<LevelObjBase> OrbSpawner::GetNearestLaunchPad(Ref<Entity> target) {
    return NearestSafe(instance->levelObjLaunchPads, target->Position(),
                       [](const auto&) { return true; });
}
