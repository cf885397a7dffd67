/*
 * Gives typed views of the designer tables for seasons, milestones, draws, characters and quests.
 * Each table struct names its entry in `kKey`; `Read` looks that entry up in the backend's game
 * store and converts it to the struct. Nothing is cached here, so each call converts again and the
 * caller owns the result.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/bundle_fields.h"
#include "services/cloud/local/backend_data.h"

// The designer tables that the backend's own rules depend on, as far as they do.

namespace Server {

struct SeasonTable {
    static constexpr const char* kKey = "GAME_SEASONS";
    struct Tier : RewardRow {
        int pointsNeeded = 0;
        std::string premiumType;
        std::string premiumValue;
        FIELDS_WITH_BASE(RewardRow, pointsNeeded, premiumType, premiumValue)
    };
    struct Season {
        // The order matters: a `UserSeasonRecord` keeps collected rewards as positions in this
        // list, so moving a tier changes what an existing record refers to.
        std::vector<Tier> rewards;
        FIELDS(rewards)
    };

    // An index into `seasons`, not an id to search for: 2 picks the third season. `CurrentTiers`
    // throws `std::out_of_range` when it is outside the list, as the default 0 is while `seasons`
    // is empty.
    int currentId = 0;
    int skipCost = 0;
    int premiumCost = 0;
    int repeatingPointsNeeded = 0;
    std::vector<Season> seasons;
    FIELDS(currentId, skipCost, premiumCost, repeatingPointsNeeded, seasons)

    const std::vector<Tier>& CurrentTiers() const { return seasons.at(currentId).rewards; }
};

struct MilestoneTable {
    static constexpr const char* kKey = "GAME_MILESTONES";
    struct Milestone : RewardRow {
        int pointsNeeded = 0;
        FIELDS_WITH_BASE(RewardRow, pointsNeeded)
    };

    std::vector<Milestone> rewards;
    FIELDS(rewards)
};

struct GachaTable {
    static constexpr const char* kKey = "GAME_GACHA";
    int coinDrawMin = 0;
    int coinDrawMax = 0;
    int cardDrawMin = 0;
    int cardDrawMax = 0;
    std::vector<int> drawCounts;
    std::vector<float> rarityChances;
    FIELDS(coinDrawMin, coinDrawMax, cardDrawMin, cardDrawMax, drawCounts, rarityChances)
};

struct CharacterTable {
    static constexpr const char* kKey = "GAME_CHARACTERS";
    struct Character {
        std::string key;
        std::string rarity;
        std::string obtainBy;
        FIELDS(key, rarity, obtainBy)
    };

    std::vector<Character> characters;
    FIELDS(characters)
};

struct QuestTable {
    static constexpr const char* kKey = "GAME_QUESTS";
    struct Goals {
        int daily = 0;
        int weekly = 0;
        std::vector<int> special;
        FIELDS(daily, weekly, special)
    };
    struct Entry {
        std::string type;
        Goals pointsNeeded;
        FIELDS(type, pointsNeeded)
    };

    int dailySeasonPoints = 0;
    int weeklySeasonPoints = 0;
    std::vector<int> specialChestTiers;
    std::vector<Entry> entries;
    FIELDS(dailySeasonPoints, weeklySeasonPoints, specialChestTiers, entries)
};

// Keep the result in a variable before calling `CurrentTiers`, whose reference dies with the
// table.
template <class Table>
Table Read(const BackendData& data) {
    return FromBundle<Table>(data.gameStore[Table::kKey]);
}

}  // namespace Server
