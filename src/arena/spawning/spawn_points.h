#pragma once

#include <deque>

#include "foundation/objects/scene_singleton.h"

/// Where the characters start: room slot i at this object's child i.
class SpawnPoints : public SceneSingleton<SpawnPoints> {
public:
    /// For a map that marks its places in its grid: each team's, which follow the children.
    std::vector<std::vector<Ref<Entity>>> teams;
    FIELDS(teams)

    /// A slot without a point is warned about and gets a new object at the origin.
    static Ref<Entity> GetSpawnTranform(int roomCharacterID);

private:
    void OnCreate() override { instance = this; }
    std::vector<Ref<Entity>> InSlotOrder() const;
};

/// Where knocked-out characters come back. The two points used last are never chosen, so each list
/// needs three.
class RespawnPointHandler : public Component {
public:
    static constexpr int TYPE_TEAMMATE = 1;
    static constexpr int TYPE_OPPONENT = 2;

    static inline Ref<RespawnPointHandler> instance;

    /// For any team without a list of its own.
    std::vector<Ref<Entity>> spawnPoints;
    /// For teams 1 and 2.
    std::vector<Ref<Entity>> playerTeamSpawnPoints;
    std::vector<Ref<Entity>> enemyTeamSpawnPoints;
    FIELDS(spawnPoints, playerTeamSpawnPoints, enemyTeamSpawnPoints)

    static bool IsPresent() { return bool(instance); }
    /// Missing in a scene without a handler, or without points.
    static Ref<Entity> GetRandomPoint(int team);

private:
    void OnStart() override { instance = this; }
    const std::vector<Ref<Entity>>& PointsOf(int team) const;
    Ref<Entity> Pick(int team);

    std::deque<Ref<Entity>> prevSpawnPoints;
};

/// Marks a team's starting place.
class SpawnPoint : public Component {
public:
    int teamId = 0;
    FIELDS(teamId)

    bool IsUsed = false;
};

// Markers, with which a map can tag its objects.
class AdditionalSpawnPoint : public Component {};
class EnemySpawnPoint : public Component {};
class IsStartingPos : public Component {};
class CharacterTeam : public Component {};
