/*
 * Derives the state of each weekly chest from the start day, today's UTC day and the stored
 * claims; nothing but the start day and the claims is kept.
 */
#include "backend/records/user_week_chests.h"

#include "backend/viewers/date_and_time_viewer.h"
#include "engine/core/dates.h"

using TumboFray::Shop::WeekChestState;

void UserWeekChests::Load(const Bundle& store) {
    startDay = store[KEY]["startDay"].AsString();
    const Bundle::List& stored = store[KEY]["collected"].AsList();
    for (std::size_t i = 0; i < collected.size(); ++i) {
        // A short list is padded with 0 and extra entries are ignored: three stored values fill
        // chests 0 to 2, and the other four count as unclaimed.
        collected[i] = i < stored.size() ? stored[i].AsInt() : 0;
    }
}

void UserWeekChests::Begin() {
    startDay = Dates::ToIsoDay(GetUtcNow());
    // The claims of the previous week must go too, or its chests would show as claimed in the new
    // one.
    collected = {};
}

DateTime UserWeekChests::GetUtcNow() {
    return BackendSystem::DateAndTimeViewer::GetUtcNow();
}

int UserWeekChests::GetDaysSinceStarted() const {
    const std::optional<DateTime> start = Dates::Parse(startDay);
    // An unreadable start day counts as 8 days.
    return start ? Dates::WholeDaysBetween(*start, Dates::DayOf(GetUtcNow())) : CHEST_COUNT + 1;
}

std::array<WeekChestState, UserWeekChests::CHEST_COUNT> UserWeekChests::GetChestStates() const {
    const int days = GetDaysSinceStarted();
    std::array<WeekChestState, CHEST_COUNT> states{};
    for (int i = 0; i < CHEST_COUNT; ++i) {
        // Chest i opens i days after the start: on day 2, chests 0 to 2 are Ready or Claimed and 3
        // to 6 are Waiting.
        if (days < i) {
            states[i] = WeekChestState::Waiting;
        } else {
            states[i] = collected[i] == 0 ? WeekChestState::Ready : WeekChestState::Claimed;
        }
    }
    return states;
}
