#pragma once

#include <limits>
#include <optional>

#include "analytics/module/analytics_user_data.h"
#include "analytics/module/scriptable_tracker.h"

namespace Corvex::Analytics {

/// The arithmetic of one launch session, on the stored record.
class AnalyticsModuleTrackerLogic {
public:
    explicit AnalyticsModuleTrackerLogic(AnalyticsUserData& userData);

    void StartSession(DateTime now);
    void PauseSession(DateTime now);
    void EndSession();
    void UpdateTimeSpentInGame(float deltaTime);

    /// The last moment at which the open session is known to have been in use.
    DateTime GetLastPausedTime() const;
    /// Both in seconds.
    double CalculatePauseTime(DateTime now) const;
    double CalculateSessionTime(DateTime end) const;

private:
    AnalyticsUserData& m_userData;
    int m_timeSpentInGameOnSessionStart;
    double m_internalTimeSpentInGame = 0;
};

/// Turns launches, suspensions and quits into launch sessions, and reports their start and end.
class AnalyticsModuleTracker : public AScriptableTrackerOf<AnalyticsUserData> {
public:
    int executionOrder() const override { return std::numeric_limits<int>::min(); }
    std::string storedSettingsKey() const override { return "AnalyticsModule_User_Data"; }
    void Initialize() override {}
    void OnBeforeTrackEvent(const std::string& eventName) override;

    /// False until this run's first `StartSession`, even if an earlier run left a session open.
    bool hasOpenSession() { return m_logic && userData().hasOpenSession; }
    int daysAfterInstall() { return userData().daysAfterInstall; }
    void SetIDFA_GAID(const std::string& id) { userData().idfa_gaid = id; }

    /// First ends the session of a run that was killed.
    void StartSession();
    void PauseSession();
    /// After too long a pause, ends the session at the pause and starts another.
    void ResumeSession();
    void OnApplicationQuit();
    void UpdateTimeSpentInGame(float deltaTime);
    void OnInstallParametersReceived();

private:
    void EndPreviousSessionIfAppropriate(bool bypassPauseThreshold);
    void EndSession(DateTime end);

    std::optional<AnalyticsModuleTrackerLogic> m_logic;
};

}  // namespace Corvex::Analytics
