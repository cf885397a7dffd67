#pragma once

#include <cstdint>
#include <string>

#include "analytics/module/user_data.h"
#include "engine/core/clock.h"

namespace Corvex::Analytics {

/// A moment as it is stored: 100-nanosecond ticks since the year 1, with bit 62 set for UTC.
using DateTimeCode = std::int64_t;
DateTimeCode ToCode(DateTime moment);
DateTime FromCode(DateTimeCode code);

/// The install's cohort, and the counters and time stamps of its launch sessions.
class AnalyticsUserData : public AUserData {
public:
    std::string appName;
    std::string deviceId;
    std::string deviceType;
    std::string idfa_gaid;

    /// When the record was made, and that day in several forms.
    DateTimeCode cohortDateTime = 0;
    std::string cohortDay;
    int cohortDayNumber = 0;
    int cohortYearNumber = 0;
    int cohortWeekday = 0;
    int cohortWeekNumber = 0;
    std::string startVersion;
    std::string appVersion;

    int sessionCount = 0;
    int sessionDuringDayCount = 0;
    /// Whole periods of 24 hours from the install to the latest session's start.
    int daysAfterInstall = 0;
    /// Later calendar days on which a session started.
    int activeDaysAfterInstall = 0;
    /// In seconds.
    int timeSpentInGame = 0;
    /// The day of the latest attribution.
    std::string installParamChanged;
    bool isNewUser = false;

    DateTimeCode lastSessionDateTime = 0;
    DateTimeCode pauseSessionDateTime = 0;
    /// Stays set when the app is killed, so that the next launch can end the session.
    bool hasOpenSession = false;
    /// The moment of the latest event.
    DateTimeCode lastSeen = 0;
    bool hasPausedTime = false;

    FIELDS_WITH_BASE(AUserData, appName, deviceId, deviceType, idfa_gaid, cohortDateTime, cohortDay,
                     cohortDayNumber, cohortYearNumber, cohortWeekday, cohortWeekNumber,
                     startVersion, appVersion, sessionCount, sessionDuringDayCount,
                     daysAfterInstall, activeDaysAfterInstall, timeSpentInGame, installParamChanged,
                     isNewUser, lastSessionDateTime, pauseSessionDateTime, hasOpenSession, lastSeen,
                     hasPausedTime)

    void InitializeUserData() override;
    bool IsValid() const override;
    void Populate(Properties& properties) const override;
    Bundle Serialize() const override;
    void Deserialize(const Bundle& stored) override;
    std::string ToString() const;

    /// Monday is 1 and Sunday 7.
    static int GetWeekdayNumber(DateTime date);
    /// Week 1 holds the first of January, however short that makes it. Mondays start the others.
    static int GetWeekNumber(DateTime date);
    /// "tab" or "phone", by the size of the screen.
    static std::string GetDeviceType();
};

}  // namespace Corvex::Analytics
