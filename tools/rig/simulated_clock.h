#pragma once

#include "engine/core/clock.h"
#include "engine/core/time.h"

/// A calendar clock that moves with the engine's frames, in the time zone of UTC.
namespace SimulatedClock {
/// A Wednesday noon, so that no weekend rule applies unless asked for.
inline constexpr DateTime kDefault =
    std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + std::chrono::hours(12);

inline Clock::Source Start(DateTime start) {
    const auto now = [start] {
        const std::chrono::duration<double> elapsed(Time::PreciseUnscaledNow());
        return start + std::chrono::round<TimeSpan>(elapsed);
    };
    return {now, [] { return TimeSpan(0); }};
}
}  // namespace SimulatedClock
