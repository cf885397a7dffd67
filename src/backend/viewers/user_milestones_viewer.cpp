/*
 * Compares the player's milestone points and collected list with the reward table.
 */
#include "backend/viewers/user_milestones_viewer.h"

#include <algorithm>

using Viewer = BackendSystem::UserMilestonesViewer;

const UserMilestones& Viewer::UserMilestones() {
    return GetUserMilestones();
}

const GameMilestones& Viewer::GameMilestones() {
    return Milestones();
}

int Viewer::GetPoints() {
    return UserMilestones().points;
}

bool Viewer::IsCollected(int pointsNeeded) {
    return std::ranges::count(UserMilestones().collected, pointsNeeded) > 0;
}

int Viewer::GetUncollected() {
    int count = 0;
    for (const Reward& reward : GameMilestones().rewards) {
        // Stops at the first reward out of reach, so the count relies on rewards being ordered by
        // rising points.
        if (GetPoints() < RewardExtensions::GetPointsNeededScaled(reward)) {
            break;
        }
        // Reach is judged by scaled points, but collection is looked up by the unscaled number.
        count += IsCollected(reward.pointsNeeded) ? 0 : 1;
    }
    return count;
}
