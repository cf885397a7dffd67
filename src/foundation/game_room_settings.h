#pragma once

#include "foundation/objects/scene_singleton.h"

class IntValue;

/// How many play, and which room slot belongs to which team.
class GameRoomSettings : public SceneSingleton<GameRoomSettings> {
public:
    /// The local player's room slot; -1 until a spawner has chosen it.
    static inline int s_localRoomPlayerID = -1;

    int teamSize = 3;
    int maxNumbersOfCharacters = 6;
    /// Receives `maxNumbersOfCharacters`, for the result screens.
    OptionalRef<IntValue> playerCount;
    FIELDS(teamSize, maxNumbersOfCharacters, playerCount)

    /// Offline, teams count from 1. Online this is the server's number, which counts from 0, so
    /// compare it only with other results of this function.
    static int GetTeamID(int roomCharacterID);
    static int GetTeamSize() { return Instance()->teamSize; }
    static int GetMaxNumbersOfCharacters() { return Instance()->maxNumbersOfCharacters; }
    /// The local player's team, always counted from 1.
    static int clientTeamID() { return Instance()->_clientTeamID; }
    static void SetClientTeamID(int team) { Instance()->_clientTeamID = team; }

    /// 0 for a slot that belongs to no team.
    int GetTeamIdInOffline(int roomCharacterID) const;

private:
    void OnCreate() override;

    int _clientTeamID = 0;
};
