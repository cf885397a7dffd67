#pragma once

#include <vector>

#include "engine/core/fields.h"

/// The player's progress in one season, as the backend keeps it and the game reads it. The game
/// only mirrors what the backend did, so both sides start a season from this one record.
struct UserSeasonRecord {
    int id = 0;
    /// A season starts with none. A record the game has not been given reads as a new season, so
    /// that the pass offers nothing that the backend would refuse.
    int points = 0;
    /// Only carried along: the game and the backend work tiers out from the points.
    int tier = 0;
    /// How many of the rewards that repeat after the last tier were collected.
    int repeatingCollected = 0;
    bool isPremium = false;
    /// Positions in the season's reward list.
    std::vector<int> collected;
    std::vector<int> premiumCollected;
    FIELDS(id, points, tier, repeatingCollected, isPremium, collected, premiumCollected)
};
