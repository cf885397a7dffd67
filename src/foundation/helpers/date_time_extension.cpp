#include "foundation/helpers/date_time_extension.h"

namespace {

std::chrono::sys_days DayOf(DateTime date) {
    return std::chrono::floor<std::chrono::days>(date);
}

std::chrono::weekday WeekdayOf(DateTime date) {
    return std::chrono::weekday(DayOf(date));
}

}  // namespace

bool DateTimeExtension::IsSaturday(DateTime date) {
    return WeekdayOf(date) == std::chrono::Saturday;
}

bool DateTimeExtension::IsSunday(DateTime date) {
    return WeekdayOf(date) == std::chrono::Sunday;
}

bool DateTimeExtension::IsWeekends(DateTime date) {
    return IsSaturday(date) || IsSunday(date);
}

DateTime DateTimeExtension::GetNextWeekday(DateTime start, std::chrono::weekday day) {
    return DayOf(start) + (day - WeekdayOf(start));
}
