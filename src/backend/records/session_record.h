#pragma once

#include <cstdint>
#include <string>

struct PingRecorder {
    std::int64_t totalMilliseconds = 0;
    std::uint32_t recordcount = 0;

    void Add(std::int64_t milliseconds);
    /// Rounded down; 0 without samples.
    std::int64_t GetAverage() const;
};

/// The local player's match, as quests, result screens and analytics see it.
struct SessionRecord {
    int rank = 0;
    std::string character;
    int characterRank = 0;
    int characterPlayCount = 0;
    int characterLevel = 0;
    int abilityOneUsed = 0;
    int abilityTwoUsed = 0;
    std::string gameMode;
    int gameModePlayCount = 0;
    /// Game time when the match scene began, before its introduction.
    float gameStartTimeStamp = 0;
    /// "candies", "timer", a placement such as "1st", "Quit", or empty.
    std::string gameOverReason;
    int placement = 0;
    bool isPremadeTeam = false;
    bool isSuddenDeath = false;
    int kills = 0;
    int deaths = 0;
    int enemiesHit = 0;
    int knockEnemiesToWalls = 0;
    int healthHealed = 0;
    int damagedDealt = 0;
    bool isPlayAgain = false;
    int candiesPicked = 0;
    int candiesHeldAtEnd = 0;
    int powerupPicked = 0;
    int samePowerupStreak = 0;
    int checkPointReachedCount = 0;
    float minFPS = 0;
    float maxFPS = 0;
    float avgFPS = 0;
    PingRecorder pingRecorder;
    bool isMultiplayer = false;

    bool isWin() const { return placement == 1; }
};

namespace SessionRecordExtension {
/// Notes who is playing: the selected character and its history.
void Init(SessionRecord& record, int rank);
void ClearGameCounters(SessionRecord& record);
/// Game seconds since the match scene began.
float GetSessionLength(const SessionRecord& record);
}  // namespace SessionRecordExtension
