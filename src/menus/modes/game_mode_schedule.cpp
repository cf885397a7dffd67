/*
 * Tells from a UTC time which map cycle a mode is in and when the next one begins. A table gives
 * each mode its cycle length, offset and deadline function. Number and deadline are worked out
 * separately, so an entry's offset and function have to agree.
 */
#include "menus/modes/game_mode_schedule.h"

#include <map>

#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace GameModeScreen {

using namespace std::chrono_literals;

namespace {

struct GameModeActions {
    int HourPadding = 0;
    int HoursPerCycle = 0;
    DateTime (*DeadlineGetter)(DateTime) = nullptr;
};

const std::map<GameMode, GameModeActions> actionTable = {
    {GameMode::ORB_RUSH, {0, 12, GameModeSchedule::GetHalfDayDeadLine}},
    {GameMode::BATTLE_ROYALE, {6, 12, GameModeSchedule::GetQuarterDayDeadLine}},
    {GameMode::RPS_MODE, {0, 12, GameModeSchedule::GetHalfDayDeadLine}},
    {GameMode::PAY_LOAD, {0, 24, nullptr}},
};

constexpr std::chrono::sys_days kFirstCycle = 2001y / 1 / 1;

}  // namespace

int GameModeSchedule::GetMapCycleNumber(DateTime utcNow, GameMode mode) {
    const GameModeActions& actions = actionTable.at(mode);
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(utcNow - kFirstCycle);
    // The padding moves the change of cycle to an earlier hour. For BATTLE_ROYALE, 05:00 on the
    // first day gives (5 + 6) / 12 = 0 and 06:00 gives 12 / 12 = 1.
    return (static_cast<int>(hours.count()) + actions.HourPadding) / actions.HoursPerCycle;
}

DateTime GameModeSchedule::GetDeadLine(GameMode mode, DateTime utcNow) {
    const auto entry = actionTable.find(mode);
    if (entry == actionTable.end() || entry->second.DeadlineGetter == nullptr) {
        Log::Warning(Format("The mode '{0}' has no map deadline", GameModeKeys::KeyOf(mode)));
        return utcNow;
    }
    return entry->second.DeadlineGetter(utcNow);
}

DateTime GameModeSchedule::GetHalfDayDeadLine(DateTime utcNow) {
    const DateTime today = Dates::DayOf(utcNow);
    // Noon itself already belongs to the second half, so 12:00 yields midnight.
    return today + (utcNow < today + 12h ? 12h : 24h);
}

DateTime GameModeSchedule::GetQuarterDayDeadLine(DateTime utcNow) {
    // Shifts the clock, asks for the half day, and shifts back: 19:00 becomes 01:00 tomorrow,
    // whose deadline is 12:00, which returns as 06:00 tomorrow.
    return GetHalfDayDeadLine(utcNow + 6h) - 6h;
}

}  // namespace GameModeScreen
