#pragma once

#include "engine/core/fields.h"

#include <vector>

struct Reward;

/// The player's progress on the victory road.
struct UserMilestones {
    static constexpr char KEY[] = "USER_MILESTONES";

    int points = 15;
    /// The unscaled `pointsNeeded` of each collected reward, not its position.
    std::vector<int> collected;
    FIELDS(points, collected)

    /// One past the last reward reached, or 0.
    int GetTier(const std::vector<Reward>& rewards) const;
    /// The same over the backend's milestone table.
    int GetTier() const;
};
