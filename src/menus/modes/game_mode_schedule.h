#pragma once

#include "backend/records/game_mode.h"
#include "engine/core/clock.h"

namespace GameModeScreen {

/// When each mode moves on to its next map.
class GameModeSchedule {
public:
    /// Counts the mode's map changes since the year 2001. Throws for `GameMode::NONE`.
    static int GetMapCycleNumber(DateTime utcNow, GameMode mode);
    /// The next map change; `utcNow`, with a warning, for a mode that has no such countdown.
    static DateTime GetDeadLine(GameMode mode, DateTime utcNow);

    /// The next 00:00 or 12:00.
    static DateTime GetHalfDayDeadLine(DateTime utcNow);
    /// The next 06:00 or 18:00.
    static DateTime GetQuarterDayDeadLine(DateTime utcNow);
};

}  // namespace GameModeScreen
