/*
 * Checks the schedule that gives each game mode its map cycle number and the time of its next
 * change, from fixed UTC times and without a running game. The first test compares cycle numbers
 * on both sides of a change, the second takes deadlines from chosen moments.
 */
#include <gmock/gmock.h>

#include "engine/core/dates.h"
#include "menus/modes/game_mode_schedule.h"

namespace {

using GameModeScreen::GameModeSchedule;
using namespace std::chrono_literals;

// value() throws when the text cannot be parsed, so a mistyped time fails the test.
DateTime At(const char* iso) {
    return Dates::Parse(iso).value();
}

// The two times lie one second apart around a change of map.
struct Change {
    GameMode mode;
    const char* before;
    const char* after;
};

TEST(MapRotation, EachModeChangesMapOnItsOwnHour) {
    const Change changes[] = {
        {GameMode::ORB_RUSH, "2026-03-04T11:59:59Z", "2026-03-04T12:00:00Z"},
        {GameMode::ORB_RUSH, "2026-03-04T23:59:59Z", "2026-03-05T00:00:00Z"},
        {GameMode::RPS_MODE, "2026-03-04T11:59:59Z", "2026-03-04T12:00:00Z"},
        {GameMode::BATTLE_ROYALE, "2026-03-04T05:59:59Z", "2026-03-04T06:00:00Z"},
        {GameMode::BATTLE_ROYALE, "2026-03-04T17:59:59Z", "2026-03-04T18:00:00Z"},
        {GameMode::PAY_LOAD, "2026-03-07T23:59:59Z", "2026-03-08T00:00:00Z"},
    };
    for (const auto& [mode, before, after] : changes) {
        // Only the step between two numbers is checked, so it does not matter where the counting
        // starts.
        const int cycle = GameModeSchedule::GetMapCycleNumber(At(before), mode);
        EXPECT_EQ(GameModeSchedule::GetMapCycleNumber(At(after), mode), cycle + 1) << after;
    }
    // Neither moves on at the other's hour.
    EXPECT_EQ(GameModeSchedule::GetMapCycleNumber(At("2026-03-04T05:59:59Z"), GameMode::ORB_RUSH),
              GameModeSchedule::GetMapCycleNumber(At("2026-03-04T06:00:00Z"), GameMode::ORB_RUSH));
    EXPECT_EQ(
        GameModeSchedule::GetMapCycleNumber(At("2026-03-04T11:59:59Z"), GameMode::BATTLE_ROYALE),
        GameModeSchedule::GetMapCycleNumber(At("2026-03-04T12:00:00Z"), GameMode::BATTLE_ROYALE));
}

TEST(MapRotation, TheCountdownRunsToTheNextChange) {
    const DateTime afternoon = At("2026-03-04T13:30:00Z");
    // From 13:30 Orb Rush waits for midnight, 10 h 30 min away, and Battle Royale for 18:00, 4 h
    // 30 min away.
    EXPECT_EQ(GameModeSchedule::GetDeadLine(GameMode::ORB_RUSH, afternoon) - afternoon,
              10h + 30min);
    EXPECT_EQ(GameModeSchedule::GetDeadLine(GameMode::BATTLE_ROYALE, afternoon) - afternoon,
              4h + 30min);
    // Exactly on a change, the deadline is the following one, twelve hours later, and not the
    // present moment.
    const DateTime lateEvening = At("2026-03-04T18:00:00Z");
    EXPECT_EQ(GameModeSchedule::GetDeadLine(GameMode::BATTLE_ROYALE, lateEvening),
              At("2026-03-05T06:00:00Z"));
    const DateTime dawn = At("2026-03-04T05:00:00Z");
    EXPECT_EQ(GameModeSchedule::GetDeadLine(GameMode::BATTLE_ROYALE, dawn),
              At("2026-03-04T06:00:00Z"));
    // Payload's countdown is to its weekend, and is none of the schedule's business.
    EXPECT_EQ(GameModeSchedule::GetDeadLine(GameMode::PAY_LOAD, afternoon), afternoon);
}

}  // namespace
