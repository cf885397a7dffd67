#pragma once

#include "backend/backend_system.h"
#include "engine/core/clock.h"

class BackendSystem::DateAndTimeController {
public:
    /// Sets the server clock. False, with nothing changed, when the text is no date.
    static bool Load(std::string_view text);

    /// Shifts for developers. Each gives the time that the clock now counts from.
    static DateTime NextDay();
    static DateTime NextHour();
    static DateTime ToNextSaturday();
};
