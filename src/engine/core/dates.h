#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

/// Calendar days and the texts that dates are stored as. None of it depends on the locale.
namespace Dates {
/// Midnight at the start of the moment's day.
DateTime DayOf(DateTime moment);
std::chrono::weekday WeekdayOf(DateTime moment);
/// Cut off toward zero: 47 hours are one day, in either direction.
int WholeDaysBetween(DateTime from, DateTime to);

/// "Sun, 20 Dec 2026 09:30:00 GMT"
std::string ToHttp(DateTime moment);
/// "2026-12-20T09:30:00.000Z"
std::string ToIso(DateTime moment);
/// "2026-12-20"
std::string ToIsoDay(DateTime moment);
/// "20/12/2026"
std::string ToDayFirst(DateTime moment);

/// Reads any of the first three forms. An ISO time may leave out the fraction and may give an
/// offset ("+02:00"); with no zone at all it is the device's local time. A bare day is its UTC
/// midnight.
std::optional<DateTime> Parse(std::string_view text);
/// Reads the day-first form, "20/12/2026", as its midnight.
std::optional<DateTime> ParseDayFirst(std::string_view text);
}  // namespace Dates
