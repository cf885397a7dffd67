#pragma once

#include <chrono>
#include <functional>

using TimeSpan = std::chrono::milliseconds;
/// A moment in UTC, or a local reading where a name says so.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The device's calendar clock, as given to the game: real in a window, simulated in the rig.
namespace Clock {
DateTime UtcNow();
/// What the device's wall clock shows.
DateTime LocalNow();

struct Source {
    std::function<DateTime()> utcNow;
    std::function<TimeSpan()> localOffset;
};
/// The machine's own clock and time zone.
Source System();
void Use(Source source);
}  // namespace Clock
