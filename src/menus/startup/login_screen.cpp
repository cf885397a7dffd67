#include "menus/startup/login_screen.h"

#include <cmath>

#include "analytics/game/session_recorder.h"
#include "analytics/module/analytics_module.h"
#include "backend/controllers/events_controller.h"
#include "backend/split_tests/split_test.h"
#include "backend/startup/mobile_notification.h"
#include "backend/viewers/user_characters_viewer.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/game_globals.h"
#include "foundation/game_mode_keys.h"
#include "foundation/reports/game_reports.h"
#include "foundation/scene_names.h"
#include "foundation/widgets/message_boxes.h"
#include "services/cloud/cloud.h"
#include "services/device/device.h"

using Corvex::Analytics::AnalyticsModule;

REGISTER(LoginScreen)
REGISTER(GameValueVersion)
REGISTER(AppStoreUrl)

namespace {

/// The bar covers this share of the remaining way in each sixtieth of a second, and jumps the last
/// bit. Paced by time and not by frames, so that slow frames do not keep the player waiting longer.
constexpr float kBarEasing = 0.1F;
constexpr float kBarEasingsPerSecond = 60;
constexpr float kBarSnap = 0.01F;

constexpr float kAnalyticsPollSeconds = 0.025F;
/// Analytics that fail to start must not keep the player out of the game.
constexpr float kAnalyticsPatienceSeconds = 15;

}  // namespace

void LoginScreen::OnStart() {
    AnalyticsModule::Initialize();
    loadingProgress->SetValue(0);
    cacheActions.emplace(Callback<>{this, &LoginScreen::ValidateBuildVersion},
                         Callback<>{this, &LoginScreen::OnError},
                         Callback<float>{this, &LoginScreen::FillProgress});
    // Nothing else waits on the backend here, and the player waits on the bar.
    Cloud::AnswerFollowUpsAtOnce(true);
    isGuest = !BackendSystem::RecoverStoredAccount();
    IsTryShowGoldCandyMadnessPopup = true;

    BackendSystem::GetCloud({.onComplete = {this, [this](const auto&) { DoLogin(); }},
                             .onFail = {this, &LoginScreen::ShowErrorMsg}});
    StartRoutine(ReadyServices());
}

void LoginScreen::DoLogin() {
    const Callback<> fillCache{&*cacheActions, &CacheActions::NextCacheActions};
    if (isGuest) {
        BackendSystem::LoginAnonymous(fillCache, {this, &LoginScreen::OnError});
    } else {
        BackendSystem::LoginNetwork(
            {.onComplete = fillCache, .onFail = {this, &LoginScreen::ShowErrorMsg}});
    }
}

void LoginScreen::OnError() {
    ShowErrorMsg("Failed to Login, try again later");
    Log::Error("Error");
}

void LoginScreen::ShowErrorMsg(const std::string& message) {
    AlertMessageBox::ShowScene(message, {Owner::App(), MainLoop::Quit}, "Quit");
}

void LoginScreen::UpdateProgressBar() {
    const float gap = ratioGoal - ratioCurr;
    const float easings = Time::UnscaledDelta() * kBarEasingsPerSecond;
    // The bar lands when it would at sixty frames a second: once it has come within the snap of
    // its goal and a sixtieth more has passed, and not a whole slow frame later.
    const bool isLanding =
        gap < kBarSnap || easings > std::log(kBarSnap / gap) / std::log(1 - kBarEasing) + 1;
    ratioCurr = isLanding ? ratioGoal : ratioCurr + gap * (1 - std::pow(1 - kBarEasing, easings));
    loadingProgress->SetValue(ratioCurr);
}

void LoginScreen::OnDestroy() {
    Cloud::AnswerFollowUpsAtOnce(false);
}

void LoginScreen::ValidateBuildVersion() {
    Cloud::AnswerFollowUpsAtOnce(false);
    BackendSystem::EventsController::SetEventHandler();
    if (IsMismatchGameValueVersion()) {
        AlertMessageBox::ShowScene("Game Value Version Mismatch!\nPlease update the game!",
                                   {this, &LoginScreen::RedirectToAppStore}, "OK");
        return;
    }
    StartRoutine(InitializeGame());
}

bool LoginScreen::IsMismatchGameValueVersion() const {
    return gameValueVersion->value != BackendSystem::GetVersion();
}

void LoginScreen::RedirectToAppStore() {
    Device::Current().OpenUrl(appStoreUrl->value);
    MainLoop::Quit();
}

Routine LoginScreen::ReadyServices() {
    co_await MobileNotification::Initialize();
    co_await WaitForAnalyticsToInitialize();
    areServicesReady = true;
}

Routine LoginScreen::InitializeGame() {
    const bool isFirstTime = BackendSystem::UserCharactersViewer::GetTotalGamesPlayed() == 0;
    TutorialSession::IsTutorial = isFirstTime;
    // The cache is in: the bar heads for full, and the game waits behind it for the rest.
    ratioGoal = 1;
    while (ratioCurr < 1 || !areServicesReady) {
        co_await NextFrame();
    }
    if (isFirstTime) {
        StartFirstMatch();
    } else {
        Scenes::Load(SceneNames::LANDING_PAGE);
    }
}

Routine LoginScreen::WaitForAnalyticsToInitialize() {
    const float deadline = Time::UnscaledNow() + kAnalyticsPatienceSeconds;
    co_await NextFrame();
    while (!AnalyticsModule::isInitialized() && Time::UnscaledNow() < deadline) {
        co_await RealSeconds(kAnalyticsPollSeconds);
    }
}

void LoginScreen::StartFirstMatch() {
    const std::string modeKey = SplitTest::GetValue(SplitTest::FIRST_GAME_MODE, "");
    const GameModeData& mode = GameModeDataArrayExtension::Get(gameModeDataArray, modeKey);
    if (mode.maps.empty()) {
        Log::Warning("The first game mode, '" + modeKey + "', has no map to start on");
        TutorialSession::IsTutorial = false;
        Scenes::Load(SceneNames::LANDING_PAGE);
        return;
    }
    SessionRecorder::Init();
    GameReports::Send(GameLevelStartedEvent{.mode = GameModeKeys::ORB_RUSH,
                                            .character = BackendSystem::UserCharacters().selected});
    Scenes::Load(mode.maps.front().sceneName);
}
