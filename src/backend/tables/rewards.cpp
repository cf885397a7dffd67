/*
 * Supplies the reward tables of the season pass and the victory road, and the texts and point
 * totals shown for them. The season is parsed from a bundled JSON resource and falls back to an
 * empty table, while the milestones are written out here. Both kinds of reward store a type and a
 * value as plain strings, and it is the type that decides how the value is read.
 */
#include "backend/tables/rewards.h"

#include <map>

#include "engine/content/content.h"
#include "engine/core/bundle_fields.h"
#include "engine/core/log.h"
#include "foundation/helpers/string_extensions.h"
#include "services/cloud/progression_scalar.h"

namespace {

constexpr const char* kSeasonResource = "JSON/GAME_SEASONS";

std::string DisplayOf(const std::string& type, const std::string& value) {
    static const std::map<std::string, std::string> chestNames = {
        {"T1", "Goodie Giftbox"}, {"T2", "Super Giftbox"}, {"T3", "Ultra Giftbox"}};

    // Only chests have a name of their own: "Gacha" with "T2" becomes "Super Giftbox", while
    // "Shards" with "65" stays "65".
    if (!StringExtensions::IsSameKeyWhiteSpace(type, "Gacha")) {
        return value;
    }
    const auto name = chestNames.find(value);
    // An unknown tier is shown as its raw value, so a new tier in the data needs a row in
    // chestNames too.
    if (name == chestNames.end()) {
        Log::Warning("No such chest tier: " + value);
        return value;
    }
    return name->second;
}

}  // namespace

std::string BattlePassReward::GetFreeDisplay() const {
    return DisplayOf(type, value);
}

std::string BattlePassReward::GetPremiumDisplay() const {
    return DisplayOf(premiumType, premiumValue);
}

int RewardExtensions::GetPointsNeededScaled(const Reward& reward) {
    return ScaleProgression(reward.pointsNeeded);
}

GameSeason GameSeason::CreateFromResourceJSON() {
    try {
        // Only a ContentError leads to the empty season below; an exception of another type goes
        // on to the caller. The empty season has no entries, so GetCurrenSeasonRewards then
        // returns its empty list.
        return FromBundle<GameSeason>(Content::Data(Resources::PathOf(kSeasonResource)).ToBundle());
    } catch (const ContentError& error) {
        Log::Warning(error.what());
        return {};
    }
}

const std::vector<BattlePassReward>& GameSeason::GetCurrenSeasonRewards() const {
    // The function returns a reference, so the empty list must outlive the call.
    static const std::vector<BattlePassReward> none;
    // `currentId` is a position in `seasons` and is not compared with GameSeasonEntry::id. The
    // signed std::ssize keeps a negative id from turning into a huge unsigned number in the
    // comparison.
    return currentId >= 0 && currentId < std::ssize(seasons) ? seasons[currentId].rewards : none;
}

// Points are unscaled here; GetPointsNeededScaled applies the scalar. Keep new rows in rising
// order, and write chest values as T1 to T3 so that they match the tiers used elsewhere.
GameMilestones::GameMilestones()
    : rewards{
          {10, "Gacha", "T1"},
          {20, "Character", "Blue"},
          {40, "Gacha", "T1"},
          {60, "Game Mode", "Battle Royale"},
          {80, "Gacha", "T1"},
          {120, "Character", "Velka"},
          {200, "Gacha", "T1"},
          {300, "Gacha", "T3"},
          {350, "Game Mode", "RPS Mode"},
          {400, "Shards", "65"},
          {500, "Character", "Belobob"},
          {600, "Gacha", "T2"},
          {700, "Gacha", "T3"},
          {800, "Shards", "65"},
          {900, "Gacha", "T1"},
          {1000, "Character", "Lick"},
          {1100, "Coins", "75"},
          {1200, "Shards", "65"},
          {1300, "Gacha", "T2"},
          {1400, "Coins", "75"},
          {1500, "Gacha", "T1"},
          {1600, "Gacha", "T3"},
          {1700, "Shards", "65"},
          {1800, "Coins", "75"},
          {1900, "Gacha", "T2"},
          {2000, "Shards", "100"},
          {2200, "Coins", "75"},
          {2400, "Gacha", "T1"},
          {2600, "Shards", "190"},
          {2800, "Coins", "150"},
          {3000, "Shards", "125"},
          {3200, "Gacha", "T2"},
          {3400, "Coins", "75"},
          {3600, "Gacha", "T2"},
          {3800, "Shards", "125"},
          {4000, "Shards", "100"},
          {4200, "Coins", "75"},
          {4400, "Gacha", "T1"},
          {4600, "Shards", "375"},
          {4800, "Coins", "75"},
          {5000, "Gacha", "T1"},
          {5200, "Coins", "225"},
          {5400, "Gacha", "T1"},
          {5600, "Shards", "65"},
          {5800, "Coins", "75"},
          {6000, "Shards", "100"},
          {6200, "Coins", "75"},
          {6400, "Shards", "65"},
          {6600, "Coins", "450"},
          {6800, "Gacha", "T1"},
          {7000, "Coins", "75"},
          {7200, "Gacha", "T1"},
      } {}
