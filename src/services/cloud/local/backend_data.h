#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/bundle.h"
#include "engine/core/fields.h"

namespace Server {

/// A reward as the designer tables write it: a type such as "Gacha" and a value such as "T2".
struct RewardRow {
    std::string type;
    std::string value;
    FIELDS(type, value)
};

/// content/server/rules.yaml, which explains each value.
struct Rules {
    struct NewAccount {
        std::string namePrefix;
        std::string avatar;
        std::string character;
        std::string gameMode;
        int coins = 0;
        int gems = 0;
        FIELDS(namePrefix, avatar, character, gameMode, coins, gems)
    };
    struct Placement {
        int rating = 0;
        int seasonPoints = 0;
        int milestonePoints = 0;
        FIELDS(rating, seasonPoints, milestonePoints)
    };
    struct Match {
        std::map<std::string, std::vector<Placement>> placements;
        int firstWinSeasonPoints = 0;
        int weekendSeasonPointsFactor = 1;
        FIELDS(placements, firstWinSeasonPoints, weekendSeasonPointsFactor)
    };
    struct QuestGroup {
        int count = 0;
        int rerolls = 0;
        FIELDS(count, rerolls)
    };
    struct Quests {
        QuestGroup daily;
        QuestGroup weekly;
        std::vector<std::string> types;
        std::map<std::string, std::string> characterTypes;
        float characterChance = 0;
        float gameModeChance = 0;
        std::string specialType;
        std::string specialGameMode;
        FIELDS(daily, weekly, types, characterTypes, characterChance, gameModeChance, specialType,
               specialGameMode)
    };
    struct Rewards {
        int duplicateCoins = 0;
        RewardRow seasonRepeating;
        std::vector<int> weekChestTiers;
        int offerDays = 0;
        FIELDS(duplicateCoins, seasonRepeating, weekChestTiers, offerDays)
    };
    struct Emotes {
        std::vector<std::string> generic;
        std::vector<int> slotPrices;
        FIELDS(generic, slotPrices)
    };

    NewAccount newAccount;
    Match match;
    Quests quests;
    Rewards rewards;
    Emotes emotes;
    int offlineAfterSeconds = 0;
    FIELDS(newAccount, match, quests, rewards, emotes, offlineAfterSeconds)
};

/// One row of an increment table, before the progression scalar.
struct CurveRow {
    int increment = 0;
    int value = 0;
};
using Curve = std::vector<CurveRow>;

}  // namespace Server

/// All that the designers tell the local backend.
struct BackendData {
    /// Reads content/server and the game's increment tables. Throws a `ContentError`.
    static BackendData Load();

    /// The designer tables by key, exactly as the game reads them at login.
    Bundle gameStore;
    Server::Rules rules;
    Server::Curve expToLevel;
    Server::Curve costToLevel;
    Server::Curve mmrToRank;
};
