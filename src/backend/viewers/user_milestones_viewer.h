#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_milestones.h"
#include "backend/tables/rewards.h"

class BackendSystem::UserMilestonesViewer {
public:
    static const ::UserMilestones& UserMilestones();
    static const ::GameMilestones& GameMilestones();
    static int GetPoints();
    /// Takes a reward's unscaled points.
    static bool IsCollected(int pointsNeeded);
    /// How many rewards are reached but not collected.
    static int GetUncollected();
};
