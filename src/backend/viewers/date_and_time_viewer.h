#pragma once

#include "backend/backend_system.h"
#include "engine/core/clock.h"

class BackendSystem::DateAndTimeViewer {
public:
    /// The server's time, which every daily and weekly rule goes by. It is the device's until the
    /// login has asked the server, and runs on while the game is paused.
    static DateTime GetUtcNow();
    static bool GetIsWeekend();
};
