/*
 * Hands out gacha, milestone and week chest rewards. The milestone and chest claims test the
 * caller's arguments against the rules and the stored records, stop at the first test that fails,
 * and store a collected mark before they give the reward. That mark is what refuses a second
 * claim.
 */
#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "services/cloud/local/operations.h"
#include "services/cloud/local/records.h"
#include "services/cloud/local/rewards.h"
#include "services/cloud/local/tables.h"
#include "services/cloud/progression_scalar.h"

namespace Server {

Bundle GiveGacha(Call& call) {
    // The shop has posted the price already. The tables that it sends along are not believed.
    const std::string tier = call.TextArgument("tier");
    RequireValid(tier == "T1" || tier == "T2" || tier == "T3", "tier");
    return GiveReward(call, {"Gacha", tier}, call.arguments["description"].AsString());
}

Bundle CollectMilestone(Call& call) {
    RequireValid(call.arguments["rewardType"] == "Milestone", "rewardType");
    const int pointsNeeded = call.IntArgument("pointsNeeded");
    const auto table = Read<MilestoneTable>(call.data);
    const auto reward =
        std::ranges::find(table.rewards, pointsNeeded, &MilestoneTable::Milestone::pointsNeeded);
    RequireValid(reward != table.rewards.end(), "pointsNeeded");
    auto milestones = Load<Milestones>(call.player);
    // Only the threshold is scaled. The collected list keeps the table's own number, so the lookup
    // and the push below must both use the unscaled one.
    Require(milestones.points >= ScaleProgression(pointsNeeded), "Reward not earned yet");
    Require(!Contains(milestones.collected, pointsNeeded), "Reward already collected");

    milestones.collected.push_back(pointsNeeded);
    Store(call.player, milestones);
    MarkTutorialDone(call.player, "Milestone");
    return GiveReward(call, *reward, Format("Victory road reward at {0}", pointsNeeded));
}

Bundle ClaimWeekChest(Call& call) {
    const int day = call.IntArgument("id");
    auto chests = Load<WeekChests>(call.player);
    // A stored list that is too short grows here, with 0 for the new days, so that the index check
    // covers the whole week.
    chests.collected.resize(WeekChests::kDays);
    RequireValid(IsIndexOf(chests.collected, day), "id");
    const std::optional<DateTime> start = Dates::Parse(chests.startDay);
    Require(start.has_value(), "The chest week has not begun");
    const auto daysPassed = std::chrono::floor<std::chrono::days>(call.Today() - *start).count();
    // Days count from 0. On the start day only chest 0 opens, while day 2 needs two whole days and
    // is labelled chest 3.
    Require(daysPassed >= day, "Reward not earned yet");
    // The calendar stays up for one day after its last chest.
    Require(daysPassed <= WeekChests::kDays, "The chest week is over");
    Require(chests.collected[day] == 0, "Reward already collected");

    chests.collected[day] = 1;
    Store(call.player, chests);
    return OpenChest(call, call.data.rules.rewards.weekChestTiers.at(day),
                     Format("Week chest {0}", day + 1));
}

}  // namespace Server
