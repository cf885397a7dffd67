/*
 * Takes a match from its introduction through play to its end, and on to the result screen. The
 * clock's played seconds drive the phases, which set the music's pitch. At the end the camera's
 * zoom-out and the report to the backend run side by side, and the result scene loads once both
 * are done. Missions and quests are worked out before the report, because it carries their
 * progress.
 */
#include "arena/match/game_state_manager.h"

#include "analytics/game/session_recorder.h"
#include "arena/hud/clock_huds.h"
#include "arena/match/game_clock.h"
#include "arena/match/game_end_hook_respond.h"
#include "backend/backend_system.h"
#include "backend/controllers/user_game_mode_progression_controller.h"
#include "backend/controllers/user_quest_controller.h"
#include "backend/loading/loading_overlay.h"
#include "backend/records/missions.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_quest.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "backend/viewers/user_milestones_viewer.h"
#include "backend/viewers/user_quest_viewer.h"
#include "characters/camera/camera_chaser.h"
#include "characters/camera/camera_shake.h"
#include "characters/camera/time_freezer.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "engine/core/log.h"
#include "engine/render/kept_targets.h"
#include "engine/ui/controls.h"
#include "foundation/game_globals.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/widgets/message_boxes.h"

REGISTER(GameStateManager)

namespace {

// Indexed by the phase minus one, so the phase has to stay between 1 and 3; a further phase needs
// a pitch here.
constexpr float kMusicPitchByPhase[] = {1.0F, 1.1F, 1.2F};

/// What the result screens show when the backend's answer leaves a value out.
constexpr int kUsualWinRating = 30;
constexpr int kUsualLossRating = -1;
constexpr int kUsualWinSeasonPoints = 16;
/// How long the results' pictures made at the match's end wait for them, in real seconds: the
/// backend's answer comes first.
constexpr float kResultsAheadSeconds = 10;

/// The way to the result screen must not depend on a side step succeeding.
void WarnOnFailure(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

// The day is taken in UTC, so near midnight it can differ from the player's own.
bool IsWeekend() {
    const auto day = Dates::WeekdayOf(BackendSystem::DateAndTimeViewer::GetUtcNow());
    return day == std::chrono::Saturday || day == std::chrono::Sunday;
}

/// Only the result screens start time again by themselves.
void LeaveFor(const char* sceneName) {
    // EndMatch leaves the time scale at 0, which would carry over into the next scene. The tween
    // stops first, so that it cannot change the scale after it is set back.
    TimeFreezer::StopTween();
    Time::SetScale(1);
    SceneManagerHelper::TryLoadScene(sceneName);
}

}  // namespace

void GameStateManager::GameOver() {
    Instance()->EndMatch();
}

void GameStateManager::SetPhase(int phase) {
    if (instance) {
        instance->_SetPhase(phase);
    }
}

void GameStateManager::SetResultSceneName(std::string name) {
    Instance()->resultSceneName = std::move(name);
}

bool GameStateManager::isWin() const {
    return GameGlobals::placement < 2;
}

void GameStateManager::Init() {
    GameGlobals::status = UserStatus::In_Game;
    SessionRecorder::StartGame();
    // Connected before the online check, since the phases follow the clock in both kinds of match.
    GameClock::OnTimeAccumulate().Add(this, &GameStateManager::CheckPhase);
    if (OnlineMatch::IsPlayingMulti()) {
        return;
    }
    if (exitButton) {
        exitButton->OnClick.Add(this, &GameStateManager::Exit);
    }
    StartRoutine(Introduction());
}

void GameStateManager::Exit() {
    // A finished match is already with the backend, and only its result screen books it here.
    if (current != State::GAME_OVER) {
        LeaveFor(SceneNames::LANDING_PAGE);
    }
}

Routine GameStateManager::Introduction() {
    co_await Seconds(introductionDuration);
    // The match can end during the wait, and a finished one must not go back to PLAYING.
    if (current == State::INTRODUCTION) {
        current = State::PLAYING;
        OnEnterPlaying.Raise();
    }
}

// The sudden-death threshold is tested first, so it wins when a time meets both; below both, the
// phase stays as it is. The pitch is set on each call, but the event is raised for a real change
// alone.
void GameStateManager::ChangePhase(int secondsAccumulate) {
    const int oldPhase = phase;
    if (secondsAccumulate >= kSuddenDeathSeconds) {
        phase = kSuddenDeathPhase;
    } else if (secondsAccumulate >= kFastSeconds) {
        phase = kFastPhase;
    }
    SoundManager::Instance()->ChangeBgmPitch(kMusicPitchByPhase[phase - 1]);
    if (phase == oldPhase) {
        return;
    }
    if (phase == kSuddenDeathPhase) {
        SessionRecorder::SetIsSuddenDeath(true);
    }
    onPhaseChange.Raise(phase);
}

void GameStateManager::EndMatch() {
    if (current == State::GAME_OVER) {
        return;
    }
    // Set before the events go out, so that a listener that calls GameOver again stops at the
    // guard above and the match is not reported twice.
    current = State::GAME_OVER;
    onGameOver.Raise();
    (isWin() ? onVictory : onDefeat).Raise();
    SessionRecorder::StopRecordingFPS();
    SessionRecorder::SetPlacement(GameGlobals::placement);

    TimeFreezer::StopTween();
    CameraShake::Deactivate();
    Time::SetScale(0);
    CountDownCanvas::MatchOver();
    CameraChaser::ZoomOut({this, &GameStateManager::WaitForBatch});

    WarnOnFailure([this] {
        TutorialSession::IsTutorial ? EmptyProcessedMissionAndQuest() : ProcessMissionAndQuest();
    });
    InvokeBatch();
    SessionRecorder::SendGameLevelComplete();
}

// Each on its own, so that a fault in the missions still lets the quests count the match.
void GameStateManager::ProcessMissionAndQuest() {
    // One record serves both steps, so missions and quests judge the same figures.
    const SessionRecord record = SessionRecorder::GetSessionRecord();
    WarnOnFailure([&] {
        processedUserGameModeProgression->value =
            BackendSystem::UserGameModeProgressionController::Process(
                BackendSystem::UserGameModes().selected, record);
    });
    WarnOnFailure([&] {
        processedQuestProgressSet->value = BackendSystem::UserQuestController::Process(record);
    });
}

// Clears what an earlier match may have left, so that a tutorial does not pass off that progress
// as its own.
void GameStateManager::EmptyProcessedMissionAndQuest() {
    processedUserGameModeProgression->value = {};
    processedQuestProgressSet->value.clear();
}

// Gathers the parameters anew on each call, so a retry sends them as they stand then. A failure
// leaves isBatchCompleted false, which holds back the result screen while the message box asks
// what to do.
void GameStateManager::InvokeBatch() {
    const bool isMission =
        processedUserGameModeProgression && processedUserGameModeProgression->value.isMission();
    const Bundle parameters = Bundle::Of({
        {"placement", GameGlobals::placement},
        {"gameMode", BackendSystem::UserGameModes().selected},
        {"isMultiplayer", GameGlobals::isMultiplayer},
        {"mapID", GameGlobals::mapID},
        {"gameModeProgression", BackendSystem::UserGameModeProgressionViewer::GetAsBundle()},
        {"isMission", isMission},
        {"USER_QUESTS", BackendSystem::UserQuestViewer::GetAsBundle()},
    });
    BackendSystem::InvokeUserBatchWithParams(
        "GameEnd", parameters, {this, &GameStateManager::ProcessBundle},
        {this, [this](const CloudError&) { ShowErrorMsgBox(); }});
}

void GameStateManager::ProcessBundle(const Bundle& answer) {
    // Set before the answer is read, so that an answer that cannot be read is logged and the
    // player still gets to the results.
    isBatchCompleted = true;
    LoadingOverlay::Close();
    WarnOnFailure([&] { TryProcessBundle(answer); });
}

// A key that the answer lacks gets a fallback: without "mmr" a win shows 30 and a loss -1, the
// milestone points stay at the total already known, and isFirstWin becomes -1.
void GameStateManager::TryProcessBundle(const Bundle& answer) {
    GameEndHookRespond& respond = *gameEndHookRespond;
    respond.mmrOffset = answer["mmr"].AsInt(isWin() ? kUsualWinRating : kUsualLossRating);
    respond.seasonPoints = answer["seasonPoints"].AsInt(isWin() ? kUsualWinSeasonPoints : 0);
    respond.milestonePoints =
        answer["milestonePoints"].AsInt(BackendSystem::UserMilestonesViewer::GetPoints());
    respond.isRankUp = answer["isRankUp"].AsBool();
    respond.isDoubleCandy = answer["isDoubleCandy"].AsBool(IsWeekend());
    respond.isFirstWin = answer["isFirstWin"].AsInt(-1);
}

void GameStateManager::ShowErrorMsgBox() {
    // RetryBatch opens the overlay, so a retry that fails has to close it before the box appears.
    LoadingOverlay::Close();
    ConfirmationMessageBox::Show({.onYes = {this, &GameStateManager::RetryBatch},
                                  .onNo = {this, &GameStateManager::GoToSplash},
                                  .yes = "Retry",
                                  .no = "Exit",
                                  .message = "Failed to submit score!"});
}

// Repeats the request alone; going through EndMatch again would stop at its guard, and the
// missions and quests have already been processed.
void GameStateManager::RetryBatch() {
    LoadingOverlay::ShowScene({this, &GameStateManager::InvokeBatch});
}

void GameStateManager::GoToSplash() {
    LeaveFor(SceneNames::SPLASH_SCENE);
}

void GameStateManager::WaitForBatch() {
    // The results' 3D pictures are made now, while the match stands still, rather than in the
    // results' first frame.
    KeptTargets::MakeAheadFor(resultSceneName, kResultsAheadSeconds);
    StartRoutine(ShowResults());
}

// Waits by frames, because the time scale is 0 by now and a wait in game seconds would not end.
// After a failed request it goes on waiting until a retry succeeds or the player leaves.
Routine GameStateManager::ShowResults() {
    while (!isBatchCompleted) {
        co_await NextFrame();
    }
    SceneManagerHelper::TryLoadScene(resultSceneName);
}
