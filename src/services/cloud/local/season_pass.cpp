/*
 * Adds season points, gives out tier and repeating rewards, skips tiers and unlocks the premium
 * pass. Each operation builds a Pass, which loads the player's seasons, then changes the record in
 * memory and calls Save. Where an operation has conditions of its own, it checks them before its
 * first change. Rewards are given after the claim is stored.
 */
#include "engine/core/format.h"
#include "services/cloud/local/operations.h"
#include "services/cloud/local/records.h"
#include "services/cloud/local/rewards.h"
#include "services/cloud/local/tables.h"
#include "services/cloud/progression_scalar.h"

namespace Server {
namespace {

/// The current season, and the player's record of it.
class Pass {
public:
    explicit Pass(Call& call)
        : table(Read<SeasonTable>(call.data)),
          tiers(table.CurrentTiers()),
          seasons(Load<Seasons>(call.player)),
          record(seasons.Of(table.currentId)),
          player(call.player) {}
    // The record of a copy would still refer to the seasons of the pass it came from, so Save
    // would miss its changes.
    Pass(const Pass&) = delete;

    int Threshold(int tier) const { return ScaleProgression(tiers.at(tier).pointsNeeded); }
    int LastTier() const { return static_cast<int>(tiers.size()) - 1; }

    int ReachedTier() const {
        int tier = LastTier();
        // Tier 0 counts as reached without a check. With thresholds of 0, 100 and 250, 180 points
        // give tier 1.
        while (tier > 0 && record.points < Threshold(tier)) {
            --tier;
        }
        return tier;
    }

    int RepeatingEarned() const {
        if (table.repeatingPointsNeeded <= 0 || record.points < Threshold(LastTier())) {
            return 0;
        }
        // Whole division counts full steps only: 450 points past the last tier at 200 a step earn
        // 2 rewards.
        return (record.points - Threshold(LastTier())) / table.repeatingPointsNeeded;
    }

    void Save() const { Store(player, seasons); }

    // Members are initialised in this order: the tiers and the season id need the table, and the
    // record needs the seasons.
    const SeasonTable table;
    const std::vector<SeasonTable::Tier>& tiers;
    Seasons seasons;
    UserSeasonRecord& record;

private:
    Account player;
};

}  // namespace

void AddSeasonPoints(Call& call, int points) {
    Pass pass(call);
    pass.record.points = AddClamped(pass.record.points, points);
    pass.Save();
}

Bundle CollectSeasonTier(Call& call) {
    Pass pass(call);
    // The request names the unscaled value from the table, while the points are checked against
    // the scaled threshold.
    const auto row = std::ranges::find(pass.tiers, call.IntArgument("pointsNeeded"),
                                       &SeasonTable::Tier::pointsNeeded);
    RequireValid(row != pass.tiers.end(), "pointsNeeded");
    const int tier = static_cast<int>(row - pass.tiers.begin());
    const bool isPremium = call.arguments["isPremium"].AsBool();
    std::vector<int>& collected = isPremium ? pass.record.premiumCollected : pass.record.collected;
    Require(pass.record.points >= pass.Threshold(tier), "Reward not earned yet");
    Require(!isPremium || pass.record.isPremium, "This reward needs the premium pass");
    Require(!Contains(collected, tier), "Reward already collected");

    // The index of the tier is kept, not its points, so moving rows in the season table would
    // change which rewards count as collected.
    collected.push_back(tier);
    pass.Save();
    MarkTutorialDone(call.player, "Season");
    const RewardRow reward = isPremium ? RewardRow{row->premiumType, row->premiumValue}
                                       : RewardRow{row->type, row->value};
    return GiveReward(call, reward, Format("Season {0} tier {1}", pass.table.currentId, tier));
}

Bundle CollectSeasonRepeating(Call& call) {
    Pass pass(call);
    Require(pass.record.repeatingCollected < pass.RepeatingEarned(), "Reward not earned yet");

    ++pass.record.repeatingCollected;
    pass.Save();
    MarkTutorialDone(call.player, "Season");
    return GiveReward(call, call.data.rules.rewards.seasonRepeating,
                      Format("Season {0} repeating reward", pass.table.currentId));
}

Bundle SkipSeasonTier(Call& call) {
    Pass pass(call);
    const int tier = pass.ReachedTier();
    Require(tier < pass.LastTier(), "There is no tier left to skip");
    // Naming the tier makes a second tap on the same button harmless.
    Require(call.IntArgument("nextPointsNeeded") == pass.Threshold(tier + 1),
            "This is not the next tier");

    call.player.Post({.gems = -pass.table.skipCost},
                     Format("Skip to tier {0} of season {1}", tier + 1, pass.table.currentId),
                     call.now);
    // Adding the gap between the tiers keeps the progress made since the last one: with thresholds
    // of 100 and 250, 180 points become 330.
    pass.record.points += pass.Threshold(tier + 1) - pass.Threshold(tier);
    pass.Save();
    return Done();
}

Bundle BuyPremiumPass(Call& call) {
    Pass pass(call);
    Require(!pass.record.isPremium, "You already own the premium pass");
    // The game posts the price in the same group, right after this.
    call.player.RequireFunds({.gems = pass.table.premiumCost});

    // Premium rewards of tiers already reached can be collected from now on, since collecting
    // looks at the points, this flag and earlier claims.
    pass.record.isPremium = true;
    pass.Save();
    return Done();
}

}  // namespace Server
