/*
 * Answers calendar questions about a date through the engine's day and weekday functions.
 */
#include "foundation/helpers/date_time_extension.h"

#include "engine/core/dates.h"

bool DateTimeExtension::IsSaturday(DateTime date) {
    return Dates::WeekdayOf(date) == std::chrono::Saturday;
}

bool DateTimeExtension::IsSunday(DateTime date) {
    return Dates::WeekdayOf(date) == std::chrono::Sunday;
}

bool DateTimeExtension::IsWeekends(DateTime date) {
    return IsSaturday(date) || IsSunday(date);
}

DateTime DateTimeExtension::GetNextWeekday(DateTime start, std::chrono::weekday day) {
    // Subtracting weekdays wraps round to 0 to 6 days, so the result never goes back: from a
    // Sunday, Saturday is 6 days on.
    return Dates::DayOf(start) + (day - Dates::WeekdayOf(start));
}
