#pragma once

#include "foundation/objects/scene_singleton.h"
#include "foundation/scene_names.h"

class Bundle;
class Button;
class GameEndHookRespond;
class ProcessedQuestProgressSet;
class ProcessedUserGameModeProgressionValue;

/// The life of one match: introduction, play in three tempo phases, and the way out through the
/// backend to the result screen. A mode writes the placement and calls `GameOver`.
class GameStateManager : public SceneSingleton<GameStateManager> {
public:
    enum class State { INTRODUCTION, PLAYING, GAME_OVER };

    static constexpr int kFastPhase = 2;
    static constexpr int kSuddenDeathPhase = 3;
    /// The seconds of play after which these two begin.
    static constexpr int kFastSeconds = 60;
    static constexpr int kSuddenDeathSeconds = 120;

    /// The introduction has ended. Never raised in an online match.
    static inline Event<> OnEnterPlaying;

    /// What the result screens read.
    Ref<GameEndHookRespond> gameEndHookRespond;
    Ref<ProcessedUserGameModeProgressionValue> processedUserGameModeProgression;
    Ref<ProcessedQuestProgressSet> processedQuestProgressSet;
    float introductionDuration = 4;
    OptionalRef<Button> exitButton;
    FIELDS(gameEndHookRespond, processedUserGameModeProgression, processedQuestProgressSet,
           introductionDuration, exitButton)

    Event<int> onPhaseChange;
    /// Raised first; one of the next two follows.
    Event<> onGameOver;
    Event<> onVictory;
    Event<> onDefeat;

    static Event<int>& OnPhaseChange() { return Instance()->onPhaseChange; }
    static Event<>& OnGameOver() { return Instance()->onGameOver; }
    /// Stops time and reports the match. Later calls do nothing.
    static void GameOver();
    static bool IsGameOver() { return Instance()->current == State::GAME_OVER; }
    /// Only a mode whose phases do not follow the clock alone listens to this.
    static void SetPhase(int phase);
    static void SetResultSceneName(std::string name);

    State Current() const { return current; }
    int Phase() const { return phase; }
    bool isWin() const;
    bool GetIsBatchCompleted() const { return isBatchCompleted; }

protected:
    virtual void Init();
    virtual void _SetPhase(int /*phase*/) {}
    virtual void ChangePhase(int secondsAccumulate);
    /// Hears every second of play. A mode whose phases wait for more than the clock overrides it.
    virtual void CheckPhase(int secondsAccumulate) { ChangePhase(secondsAccumulate); }

private:
    void OnStart() override { Init(); }
    Routine Introduction();
    void Exit();
    void EndMatch();
    void ProcessMissionAndQuest();
    void EmptyProcessedMissionAndQuest();
    void InvokeBatch();
    void ProcessBundle(const Bundle& answer);
    void TryProcessBundle(const Bundle& answer);
    void ShowErrorMsgBox();
    void RetryBatch();
    void GoToSplash();
    void WaitForBatch();
    Routine ShowResults();

    State current = State::INTRODUCTION;
    int phase = 1;
    bool isBatchCompleted = false;
    std::string resultSceneName = SceneNames::RESULT_PAGE;
};
