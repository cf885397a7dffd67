/*
 * Sets the cached UTC time from text and moves it forward by a day, an hour or up to a Saturday.
 */
#include "backend/controllers/date_and_time_controller.h"

#include "backend/backend_cache.h"
#include "engine/core/dates.h"

bool BackendSystem::DateAndTimeController::Load(std::string_view text) {
    const std::optional<DateTime> now = Dates::Parse(text);
    // Text that does not parse leaves the earlier time in place.
    if (now) {
        Cache().dateAndTime.Set(*now);
    }
    return now.has_value();
}

DateTime BackendSystem::DateAndTimeController::NextDay() {
    return Cache().dateAndTime.utcNow += std::chrono::days(1);
}

DateTime BackendSystem::DateAndTimeController::NextHour() {
    return Cache().dateAndTime.utcNow += std::chrono::hours(1);
}

DateTime BackendSystem::DateAndTimeController::ToNextSaturday() {
    DateTime& base = Cache().dateAndTime.utcNow;
    // Weekday subtraction wraps to 0 to 6 days: Wednesday adds 3, Sunday 6, and Saturday 0. The
    // time of day is kept.
    return base += std::chrono::Saturday - Dates::WeekdayOf(base);
}
