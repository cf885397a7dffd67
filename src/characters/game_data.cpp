/*
 * Runs a match countdown, shows it as minutes and seconds, sounds its last stretch and sets
 * IsMatchWin when it runs out. OnStart fills the time from gameDataValue, so that has to be set by
 * then. OnFrame drives the rest and starts SoundSeconds, which loops until EndGame stops it.
 */
#include "characters/game_data.h"

#include "engine/content/register.h"
#include "engine/ui/label.h"
#include "foundation/data/game_data_value.h"
#include "foundation/sound/sound_so.h"

REGISTER(GameData, &GameData::ResetTimer)

namespace {
constexpr float kFinalSeconds = 11;
constexpr int kSecondsPerMinute = 60;
}  // namespace

int GameData::TotalGemCount() const {
    return gameDataValue->goalAmounts;
}

void GameData::ResetTimer() {
    gameDurationRemaining = gameDataValue->gameDuration;
}

void GameData::OnStart() {
    if (Instance) {
        entity->Destroy();
    } else {
        Instance = this;
    }
    ResetTimer();
}

void GameData::OnFrame() {
    gameDurationRemaining -= Time::Delta();
    if (timer) {
        // Rounds down and stops at zero: 75.9 seconds reads 1:15, and a time below zero 0:00.
        const int seconds = std::max(0, FloorToInt(gameDurationRemaining));
        timer->SetText(
            Format("{0}:{1:00}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
    }
    // Tested first, so that the sound routine is not started again once EndGame has stopped it.
    if (gameDurationRemaining <= 0) {
        EndGame(!IsPlayerBBB);
    } else if (gameDurationRemaining <= kFinalSeconds && !IsRoutineRunning(countdownRoutine)) {
        countdownRoutine = StartRoutine(SoundSeconds());
    }
}

Routine GameData::SoundSeconds() {
    if (countdown) {
        countdown->SetActive(true);
    }
    while (true) {
        co_await Seconds(1);
        if (countdownSFX) {
            countdownSFX->PlaySound();
        }
    }
}

void GameData::EndGame(bool isWin) {
    StopRoutine(countdownRoutine);
    IsMatchWin = isWin;
    if (countdown) {
        countdown->SetActive(false);
    }
}
