#pragma once

#include "engine/core/fields.h"

#include <string>
#include <vector>

/// A step of the victory road, or of a season's free track.
struct Reward {
    /// Before the progression scalar is applied.
    int pointsNeeded = 0;
    /// "Gacha", "Character", "Game Mode", "Shards", "Coins" and so on.
    std::string type;
    /// A chest tier, a key or an amount, depending on the type.
    std::string value;
    FIELDS(pointsNeeded, type, value)
};

/// A tier of the season pass.
struct BattlePassReward : Reward {
    std::string premiumType;
    std::string premiumValue;
    FIELDS_WITH_BASE(Reward, premiumType, premiumValue)

    /// A chest's name, or else the value as it is.
    std::string GetFreeDisplay() const;
    std::string GetPremiumDisplay() const;
};

struct GameSeasonEntry {
    int id = 0;
    std::vector<BattlePassReward> rewards;
    FIELDS(id, rewards)
};

/// The season pass.
struct GameSeason {
    int currentId = 0;
    /// In gems.
    int skipCost = 0;
    int premiumCost = 0;
    int repeatingPointsNeeded = 0;
    std::vector<GameSeasonEntry> seasons;
    FIELDS(currentId, skipCost, premiumCost, repeatingPointsNeeded, seasons)

    /// The table that ships with the game, which stands in until the backend has answered.
    static GameSeason CreateFromResourceJSON();
    /// The rewards of the season at position `currentId`; none when there is no such season.
    const std::vector<BattlePassReward>& GetCurrenSeasonRewards() const;
};

/// The victory road.
struct GameMilestones {
    GameMilestones();

    /// In order of rising points.
    std::vector<Reward> rewards;
    FIELDS(rewards)
};

namespace RewardExtensions {

/// The points at which the player really reaches the reward.
int GetPointsNeededScaled(const Reward& reward);

}  // namespace RewardExtensions
