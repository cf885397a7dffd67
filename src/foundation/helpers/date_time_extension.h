#pragma once

#include <chrono>

#include "engine/core/clock.h"

namespace DateTimeExtension {
bool IsSaturday(DateTime date);
bool IsSunday(DateTime date);
bool IsWeekends(DateTime date);
/// The midnight that begins the next such day; that of `start` itself if it is one.
DateTime GetNextWeekday(DateTime start, std::chrono::weekday day);
}  // namespace DateTimeExtension
