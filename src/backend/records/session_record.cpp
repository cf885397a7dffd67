/*
 * Fills and resets the record of the local player's match, and works out its length and average
 * ping. Init copies the selected character's history as it stands at that moment, and
 * ClearGameCounters resets what happens during play. Neither touches the other's fields, and both
 * leave the mode, the start time and the ping samples alone.
 */
#include "backend/records/session_record.h"

#include <limits>

#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/viewers/user_characters_viewer.h"
#include "backend/viewers/user_game_modes_viewer.h"

void PingRecorder::Add(std::int64_t milliseconds) {
    totalMilliseconds += milliseconds;
    ++recordcount;
}

std::int64_t PingRecorder::GetAverage() const {
    // Samples of 10 and 15 give 25 / 2 = 12.
    return recordcount == 0 ? 0 : totalMilliseconds / recordcount;
}

namespace SessionRecordExtension {

void Init(SessionRecord& record, int rank) {
    record.rank = rank;
    record.character = BackendSystem::UserCharacters().selected;
    const Character& character = BackendSystem::UserCharactersViewer::GetSelected();
    record.characterPlayCount = character.totalPlayed();
    record.characterRank = character.rank;
    record.characterLevel = character.Level();
    record.gameModePlayCount = BackendSystem::UserCharactersViewer::GetTotalGamesPlayed(
        BackendSystem::UserGameModesViewer::GetSelected());
}

void ClearGameCounters(SessionRecord& record) {
    record.abilityOneUsed = 0;
    record.abilityTwoUsed = 0;
    record.gameOverReason.clear();
    record.placement = 0;
    record.isSuddenDeath = false;
    record.kills = 0;
    record.deaths = 0;
    record.enemiesHit = 0;
    record.knockEnemiesToWalls = 0;
    record.healthHealed = 0;
    record.damagedDealt = 0;
    record.candiesPicked = 0;
    record.candiesHeldAtEnd = 0;
    record.powerupPicked = 0;
    record.samePowerupStreak = 0;
    record.checkPointReachedCount = 0;
    // The extremes start at the opposite ends, so that the first sample replaces both. It is
    // lowest() for the maximum, because min() of a float is a small positive number.
    record.minFPS = std::numeric_limits<float>::max();
    record.maxFPS = std::numeric_limits<float>::lowest();
    record.avgFPS = 0;
}

float GetSessionLength(const SessionRecord& record) {
    return Time::Now() - record.gameStartTimeStamp;
}

}  // namespace SessionRecordExtension
