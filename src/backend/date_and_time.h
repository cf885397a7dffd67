#pragma once

#include "backend/backend_system.h"
#include "engine/core/clock.h"

/// A clock that was set once and has run on real time since, whatever the device's date does.
class BackendSystem::DateAndTime {
public:
    /// Starts at the device's time.
    DateAndTime();

    DateTime UtcNow() const;
    bool IsWeekend() const;
    void Set(DateTime now);

    /// The time that the clock was set to.
    DateTime utcNow;

private:
    /// Real seconds since launch at that moment.
    double getTimeStamp = 0;
};
