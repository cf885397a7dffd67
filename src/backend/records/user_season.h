#pragma once

#include "engine/core/bundle.h"
#include "engine/core/fields.h"

#include <vector>

/// The player's progress in one season.
struct UserSeasonRecord {
    int id = 0;
    int points = 1100;
    /// Only carried along: the client works tiers out from the points.
    int tier = 0;
    /// How many of the rewards that repeat after the last tier were collected.
    int repeatingCollected = 0;
    bool isPremium = false;
    /// Positions in the season's reward list.
    std::vector<int> collected;
    std::vector<int> premiumCollected;
    FIELDS(id, points, tier, repeatingCollected, isPremium, collected, premiumCollected)
};

struct UserSeason {
    static constexpr char KEY[] = "USER_SEASONS";

    std::vector<UserSeasonRecord> seasons = {UserSeasonRecord{}};
    FIELDS(seasons)

    /// Reads the record from the whole player store or from a batch's answer.
    static UserSeason Load(const Bundle& store);
};
