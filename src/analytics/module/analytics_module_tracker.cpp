/*
 * Keeps the launch sessions in the stored record and reports them as events.
 * `AnalyticsModuleTrackerLogic` does the sums on the record, and the tracker supplies the clock,
 * sends the events and saves. `StartSession` must come first, as it creates the logic that the
 * other session calls work through. A session left open by an earlier run is closed there, while
 * one that was only paused is judged in `ResumeSession`.
 */
#include "analytics/module/analytics_module_tracker.h"

#include <algorithm>

#include "analytics/module/analytics_module.h"
#include "analytics/module/analytics_module_settings.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "services/device/device.h"

namespace Corvex::Analytics {

namespace {

double SecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

REGISTER(AnalyticsModuleTracker)

AnalyticsModuleTrackerLogic::AnalyticsModuleTrackerLogic(AnalyticsUserData& userData)
    : m_userData(userData), m_timeSpentInGameOnSessionStart(userData.timeSpentInGame) {}

void AnalyticsModuleTrackerLogic::StartSession(DateTime now) {
    m_userData.hasOpenSession = true;
    ++m_userData.sessionCount;
    // A new record has its own creation as the last session's time. The first session on that day
    // therefore gets the count 1 from 0 and adds no active day.
    if (Dates::DayOf(now) == Dates::DayOf(FromCode(m_userData.lastSessionDateTime))) {
        ++m_userData.sessionDuringDayCount;
    } else {
        m_userData.sessionDuringDayCount = 1;
        ++m_userData.activeDaysAfterInstall;
    }
    const DateTimeCode installed = m_userData.cohortDateTime;
    m_userData.daysAfterInstall =
        installed > 0 ? Dates::WholeDaysBetween(FromCode(installed), now) : 0;
    m_userData.lastSessionDateTime = ToCode(now);
}

void AnalyticsModuleTrackerLogic::PauseSession(DateTime now) {
    m_userData.pauseSessionDateTime = ToCode(now);
    m_userData.hasPausedTime = true;
}

void AnalyticsModuleTrackerLogic::EndSession() {
    m_userData.hasOpenSession = false;
}

// Fractions are summed apart from the record, or short frames would each round down to nothing.
// From a stored 100 seconds, frames that add up to 2.75 give 102.
void AnalyticsModuleTrackerLogic::UpdateTimeSpentInGame(float deltaTime) {
    m_internalTimeSpentInGame += deltaTime;
    m_userData.timeSpentInGame =
        m_timeSpentInGameOnSessionStart + static_cast<int>(m_internalTimeSpentInGame);
}

DateTime AnalyticsModuleTrackerLogic::GetLastPausedTime() const {
    // The mark is never cleared, so it may be that of an earlier session.
    const bool wasPaused = m_userData.hasPausedTime &&
                           m_userData.pauseSessionDateTime >= m_userData.lastSessionDateTime;
    // Both codes carry the same UTC mark, so they compare as times do. With a session begun at
    // 10:00 and a mark from 09:00, the time of the latest event is taken instead.
    return FromCode(wasPaused ? m_userData.pauseSessionDateTime : m_userData.lastSeen);
}

double AnalyticsModuleTrackerLogic::CalculatePauseTime(DateTime now) const {
    return SecondsBetween(GetLastPausedTime(), now);
}

double AnalyticsModuleTrackerLogic::CalculateSessionTime(DateTime end) const {
    // The device's clock can be set back.
    return std::max(0.0, SecondsBetween(FromCode(m_userData.lastSessionDateTime), end));
}

void AnalyticsModuleTracker::OnBeforeTrackEvent(const std::string&) {
    userData().lastSeen = ToCode(Clock::UtcNow());
    userData().Save();
}

void AnalyticsModuleTracker::StartSession() {
    AnalyticsUserData& record = userData();
    // Must precede the next call: without the logic `hasOpenSession` is false, and a session left
    // by a killed run would never be ended. The new logic also takes the stored play time as its
    // base.
    m_logic.emplace(record);
    EndPreviousSessionIfAppropriate(true);

    // Comes before the events, so that they report the new session's counts.
    m_logic->StartSession(Clock::UtcNow());
    record.appVersion = Device::AppVersion();
    if (record.isNewUser) {
        TrackEvent(AnalyticsEvents::LAUNCH_FIRST_TIME, {}, ETrackingEndpoint::AMPLITUDE);
        record.isNewUser = false;
    }
    TrackEvent(AnalyticsEvents::LAUNCH_SESSION_STARTED,
               {{"session_during_day", record.sessionDuringDayCount}},
               ETrackingEndpoint::AMPLITUDE);
    record.Save();
}

void AnalyticsModuleTracker::PauseSession() {
    // `value()` throws when no session was ever started in this run.
    m_logic.value().PauseSession(Clock::UtcNow());
    userData().Save();
}

void AnalyticsModuleTracker::ResumeSession() {
    EndPreviousSessionIfAppropriate(false);
    if (!hasOpenSession()) {
        StartSession();
    }
}

void AnalyticsModuleTracker::OnApplicationQuit() {
    if (hasOpenSession()) {
        EndSession(Clock::UtcNow());
    }
}

void AnalyticsModuleTracker::UpdateTimeSpentInGame(float deltaTime) {
    m_logic.value().UpdateTimeSpentInGame(deltaTime);
}

void AnalyticsModuleTracker::OnInstallParametersReceived() {
    userData().installParamChanged = Dates::ToIsoDay(Clock::UtcNow());
    userData().Save();
    TrackEvent(AnalyticsEvents::INSTALL_PARAMETERS_RECEIVED, {}, ETrackingEndpoint::AMPLITUDE);
    TrackEvent(AnalyticsEvents::INSTALL_PARAMETERS_RECEIVED, {}, ETrackingEndpoint::ADJUST);
}

void AnalyticsModuleTracker::EndPreviousSessionIfAppropriate(bool bypassPauseThreshold) {
    if (!hasOpenSession()) {
        return;
    }
    // The limit itself still belongs to the session: with 300 seconds allowed, a pause of exactly
    // 300 lets it go on.
    if (bypassPauseThreshold || m_logic->CalculatePauseTime(Clock::UtcNow()) >
                                    AnalyticsModule::settings()->maxSessionPauseTime) {
        // Ends in the past, not now. A session paused at 12:00 and resumed at 12:10 is reported
        // without those ten minutes.
        EndSession(m_logic->GetLastPausedTime());
    }
}

void AnalyticsModuleTracker::EndSession(DateTime end) {
    TrackEvent(AnalyticsEvents::LAUNCH_SESSION_COMPLETED,
               {{"session_time", m_logic->CalculateSessionTime(end)},
                {"session_during_day", userData().sessionDuringDayCount}},
               ETrackingEndpoint::AMPLITUDE);
    m_logic->EndSession();
    userData().Save();
}

}  // namespace Corvex::Analytics
