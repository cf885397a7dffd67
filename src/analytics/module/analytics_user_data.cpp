/*
 * Builds, checks and stores the record of an install, and turns it into the user properties that
 * events carry. `InitializeUserData` fixes the cohort once from a single reading of the clock, so
 * its day, week and year agree with each other. Times are kept as integer codes through `ToCode`
 * and `FromCode`, which undo one another down to a tick.
 */
#include "analytics/module/analytics_user_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/bundle_fields.h"
#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "services/device/device.h"

namespace Corvex::Analytics {

namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr const char* MODULE_VERSION = "2.7.7";
constexpr DateTime FIRST_TICK = sys_days(year(1) / January / 1);
constexpr std::int64_t UTC_MARK = std::int64_t{1} << 62;
constexpr float LARGEST_PHONE_INCHES = 7;
constexpr int DAYS_PER_WEEK = 7;

year YearOf(DateTime date) {
    return year_month_day(floor<days>(date)).year();
}

DateTime NewYearOf(DateTime date) {
    return sys_days(YearOf(date) / January / 1);
}

int DaysSinceNewYear(DateTime date) {
    return Dates::WholeDaysBetween(NewYearOf(date), date);
}

}  // namespace

DateTimeCode ToCode(DateTime moment) {
    // Ticks of present-day dates stay well below bit 62, so the mark can be joined on with "or"
    // and taken off again without touching the time.
    return Ticks(moment - FIRST_TICK).count() | UTC_MARK;
}

DateTime FromCode(DateTimeCode code) {
    // The mask keeps bits 0 to 61. A code without the mark gives the same moment as one with it,
    // and 0 gives the first of January of the year 1.
    return FIRST_TICK + duration_cast<TimeSpan>(Ticks(code & (UTC_MARK - 1)));
}

void AnalyticsUserData::InitializeUserData() {
    const DateTime now = Clock::UtcNow();
    appName = Device::ProductName();
    deviceId = Device::Current().UniqueIdentifier();
    deviceType = GetDeviceType();
    cohortDateTime = ToCode(now);
    cohortDay = Dates::ToIsoDay(now);
    // Counted from 1: the first of January is day 1 and the first of February day 32.
    cohortDayNumber = DaysSinceNewYear(now) + 1;
    cohortYearNumber = static_cast<int>(YearOf(now));
    cohortWeekday = GetWeekdayNumber(now);
    cohortWeekNumber = GetWeekNumber(now);
    startVersion = Device::AppVersion();
    appVersion = startVersion;
    isNewUser = true;
    // `StartSession` compares against this day, so it must be set before the first session.
    lastSessionDateTime = cohortDateTime;
}

bool AnalyticsUserData::IsValid() const {
    // The advertising id and the day of the attribution are not checked, as a new record has
    // neither yet.
    const auto texts = {appName, deviceId, cohortDay, startVersion, appVersion, deviceType};
    return std::ranges::none_of(texts, Strings::IsBlank) && cohortDayNumber > 0 &&
           cohortYearNumber > 0 && sessionCount >= 0 && timeSpentInGame >= 0;
}

void AnalyticsUserData::Populate(Properties& properties) const {
    properties.AddAll({
        {"app", appName},
        {"uuid", deviceId},
        {"idfa_gaid", idfa_gaid},
        {"cohort_day", cohortDay},
        {"cohort_day_number", cohortDayNumber},
        {"cohort_year_number", cohortYearNumber},
        {"cohort_weekday", cohortWeekday},
        {"cohort_week_number", cohortWeekNumber},
        {"start_version", startVersion},
        {"device_type", deviceType},
        {"app_version", appVersion},
        {"session", sessionCount},
        {"days_after_install", daysAfterInstall},
        {"active_days_after_install", activeDaysAfterInstall},
        {"time_spent_in_game", timeSpentInGame},
        {"install_parameters_updated", installParamChanged},
        {"analytics_module_version", MODULE_VERSION},
    });
}

Bundle AnalyticsUserData::Serialize() const {
    return ToBundle(*this);
}

void AnalyticsUserData::Deserialize(const Bundle& stored) {
    ReadBundle(stored, *this);
}

std::string AnalyticsUserData::ToString() const {
    return Format("lastSessionDateTime: {0}\n", Dates::ToIso(FromCode(lastSessionDateTime))) +
           Format("cohortDay: {0}\nstartVersion: {1}\nappVersion: {2}\n", cohortDay, startVersion,
                  appVersion) +
           Format("sessionCount: {0}\nsessionDuringDayCount: {1}\n", sessionCount,
                  sessionDuringDayCount) +
           Format("daysAfterInstall: {0}\nactiveDaysAfterInstall: {1}\ntimeSpentInGame: {2}\n",
                  daysAfterInstall, activeDaysAfterInstall, timeSpentInGame) +
           Serialize().ToJson();
}

int AnalyticsUserData::GetWeekdayNumber(DateTime date) {
    return static_cast<int>(Dates::WeekdayOf(date).iso_encoding());
}

int AnalyticsUserData::GetWeekNumber(DateTime date) {
    const int daysBeforeNewYear = GetWeekdayNumber(NewYearOf(date)) - 1;
    // Filling up the first week from its Monday makes the division break on Mondays. In 2025 the
    // first of January was a Wednesday, so 2 days are added: Sunday the 5th gives (4 + 2) / 7 + 1
    // = 1, and Monday the 6th gives (5 + 2) / 7 + 1 = 2.
    return (DaysSinceNewYear(date) + daysBeforeNewYear) / DAYS_PER_WEEK + 1;
}

std::string AnalyticsUserData::GetDeviceType() {
    const Device::Display display = Device::Current().MainDisplay();
    const bool isPhone =
        display.dpi > 0 &&
        std::hypot(display.width, display.height) / display.dpi <= LARGEST_PHONE_INCHES;
    return isPhone ? "phone" : "tab";
}

}  // namespace Corvex::Analytics
