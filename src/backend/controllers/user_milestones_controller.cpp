/*
 * Overwrites the cached points and appends to the collected rewards, which are identified by the
 * points they need.
 */
#include "backend/controllers/user_milestones_controller.h"

#include "backend/records/user_milestones.h"

void BackendSystem::UserMilestonesController::SetPoints(int points) {
    GetUserMilestones().points = points;
}

void BackendSystem::UserMilestonesController::AddCollected(int pointsNeeded) {
    GetUserMilestones().collected.push_back(pointsNeeded);
}
