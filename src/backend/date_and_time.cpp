/*
 * Stores a time together with the real-time reading of that moment, and works out the present by
 * adding what has elapsed since.
 */
#include "backend/date_and_time.h"

#include "engine/core/dates.h"
#include "engine/core/time.h"

BackendSystem::DateAndTime::DateAndTime() {
    Set(Clock::UtcNow());
}

DateTime BackendSystem::DateAndTime::UtcNow() const {
    const std::chrono::duration<double> elapsed(Time::PreciseUnscaledNow() - getTimeStamp);
    return utcNow + std::chrono::round<TimeSpan>(elapsed);
}

bool BackendSystem::DateAndTime::IsWeekend() const {
    const std::chrono::weekday day = Dates::WeekdayOf(UtcNow());
    return day == std::chrono::Saturday || day == std::chrono::Sunday;
}

// The two values belong together: set to 12:00 and read 90 real seconds later, the clock gives
// 12:01:30.
void BackendSystem::DateAndTime::Set(DateTime now) {
    utcNow = now;
    getTimeStamp = Time::PreciseUnscaledNow();
}
