#pragma once

#include <optional>
#include <string>

#include "backend/startup/cache_actions.h"
#include "engine/scene/component.h"
#include "foundation/values/scriptable_value.h"

class GameModeDataArray;
class Slider;

/// The version of the designer tables that this build understands.
class GameValueVersion : public ScriptableValue<std::string> {};
/// Where to get a newer build.
class AppStoreUrl : public ScriptableValue<std::string> {};

/// Logs in, fills the cache behind a progress bar, and enters the game.
class LoginScreen : public Component {
public:
    Ref<GameModeDataArray> gameModeDataArray;
    Ref<GameValueVersion> gameValueVersion;
    Ref<AppStoreUrl> appStoreUrl;
    Ref<Slider> loadingProgress;
    FIELDS(gameModeDataArray, gameValueVersion, appStoreUrl, loadingProgress)

    /// Set by the login, so that the landing page offers the bonus match once a launch and not on
    /// every return.
    static inline bool IsTryShowGoldCandyMadnessPopup = false;

private:
    void OnStart() override;
    void OnFrame() override { UpdateProgressBar(); }
    void OnDestroy() override;

    void DoLogin();
    void OnError();
    void ShowErrorMsg(const std::string& message);
    void FillProgress(float ratio) { ratioGoal = ratio; }
    void UpdateProgressBar();

    void ValidateBuildVersion();
    bool IsMismatchGameValueVersion() const;
    void RedirectToAppStore();

    /// What the game waits for besides the cache, readied while the cache fills, so that the
    /// game can start as soon as the bar is full.
    Routine ReadyServices();
    Routine InitializeGame();
    Routine WaitForAnalyticsToInitialize();
    void StartFirstMatch();

    bool isGuest = false;
    bool areServicesReady = false;
    std::optional<CacheActions> cacheActions;
    float ratioCurr = 0;
    float ratioGoal = 0;
};
