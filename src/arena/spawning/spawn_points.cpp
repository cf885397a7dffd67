/*
 * Finds places on the map for characters: a starting point by room slot, and a random respawn
 * point by team. Starting points come from one list that is put together afresh on each call,
 * while respawn points are drawn from the team's list after the recently used ones are taken out.
 * BasicMovement reaches the draw through a hook that is connected during static initialisation.
 */
#include "arena/spawning/spawn_points.h"

#include "characters/movement/basic_movement.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

REGISTER(SpawnPoints)
REGISTER(RespawnPointHandler)
REGISTER(SpawnPoint)
REGISTER(AdditionalSpawnPoint)
REGISTER(EnemySpawnPoint)
REGISTER(IsStartingPos)
REGISTER(CharacterTeam)

namespace {

constexpr size_t kRememberedRespawns = 2;

// The variable exists only so that its initialiser runs. No handler exists that early, which is
// why the hook is a static function that looks up `instance` on each call.
[[maybe_unused]] const bool found = [] {
    BasicMovement::respawnPoints.Connect(&RespawnPointHandler::GetRandomPoint);
    return true;
}();

}  // namespace

Ref<Entity> SpawnPoints::GetSpawnTranform(int roomCharacterID) {
    const std::vector<Ref<Entity>> points = Instance()->InSlotOrder();
    // With 4 children and teams of 2 and 3 points, slot 5 gets the second point of the first team,
    // and slot 9 is out of range.
    if (roomCharacterID >= 0 && roomCharacterID < std::ssize(points)) {
        return points[roomCharacterID];
    }
    Log::Warning(roomCharacterID < 0 ? "roomCharacterID < 0"
                                     : Format("Room slot {0} is beyond the {1} spawn points",
                                              roomCharacterID, points.size()));
    return Entity::Create("Spare Spawn Point");
}

std::vector<Ref<Entity>> SpawnPoints::InSlotOrder() const {
    std::vector<Ref<Entity>> points = entity->Children();
    for (const std::vector<Ref<Entity>>& team : teams) {
        points.insert(points.end(), team.begin(), team.end());
    }
    return points;
}

Ref<Entity> RespawnPointHandler::GetRandomPoint(int team) {
    return instance ? instance->Pick(team) : nullptr;
}

const std::vector<Ref<Entity>>& RespawnPointHandler::PointsOf(int team) const {
    if (team == TYPE_TEAMMATE && !playerTeamSpawnPoints.empty()) {
        return playerTeamSpawnPoints;
    }
    if (team == TYPE_OPPONENT && !enemyTeamSpawnPoints.empty()) {
        return enemyTeamSpawnPoints;
    }
    return spawnPoints;
}

Ref<Entity> RespawnPointHandler::Pick(int team) {
    std::vector<Ref<Entity>> candidates = PointsOf(team);
    // One history serves all teams, so a remembered point may be missing from this list, and
    // erasing it then does nothing.
    for (const Ref<Entity>& used : prevSpawnPoints) {
        std::erase(candidates, used);
    }
    // A list of two points gets here on the third draw in a row, when both are remembered; the
    // draw then ignores the history.
    if (candidates.empty()) {
        // Sharing a point is better than not coming back.
        candidates = PointsOf(team);
    }
    const Ref<Entity> point =
        candidates.empty() ? nullptr : candidates[Random::Range(0, int(candidates.size()))];
    if (!point) {
        Log::Warning("Respawn Point Not Found");
        return nullptr;
    }
    prevSpawnPoints.push_back(point);
    if (prevSpawnPoints.size() > kRememberedRespawns) {
        prevSpawnPoints.pop_front();
    }
    return point;
}
