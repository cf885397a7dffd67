/*
 * Turns milestone points into a tier by comparing them with the rewards' scaled thresholds.
 */
#include "backend/records/user_milestones.h"

#include "backend/backend_system.h"
#include "backend/tables/rewards.h"

int UserMilestones::GetTier(const std::vector<Reward>& rewards) const {
    int tier = 0;
    for (int i = 0; i < std::ssize(rewards); ++i) {
        // The loop does not stop early, so the last reward reached decides: thresholds of 10, 20
        // and 30 with 25 points give 2.
        if (points >= RewardExtensions::GetPointsNeededScaled(rewards[i])) {
            tier = i + 1;
        }
    }
    return tier;
}

int UserMilestones::GetTier() const {
    return GetTier(BackendSystem::Milestones().rewards);
}
