#pragma once

#include "engine/core/bundle.h"
#include "engine/core/clock.h"

#include <array>
#include <string>

namespace TumboFray::Shop {
enum class WeekChestState { Claimed, Ready, Waiting };
}

/// Seven chests, one of which becomes ready on each day from the start day on.
struct UserWeekChests {
    static constexpr char KEY[] = "USER_WEEKCHESTS";
    static constexpr int CHEST_COUNT = 7;

    /// "yyyy-MM-dd".
    std::string startDay;
    /// 0 while a chest is unclaimed.
    std::array<int, CHEST_COUNT> collected{};

    /// Reads this record from the whole player store.
    void Load(const Bundle& store);
    /// Starts a week today, in the cache only.
    void Begin();
    static DateTime GetUtcNow();
    /// Past the end of the week when the start day cannot be read.
    int GetDaysSinceStarted() const;
    std::array<TumboFray::Shop::WeekChestState, CHEST_COUNT> GetChestStates() const;
};
