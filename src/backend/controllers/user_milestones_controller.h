#pragma once

#include "backend/backend_system.h"

/// Mirrors in the cache what the backend has stored of the victory road.
class BackendSystem::UserMilestonesController {
public:
    static void SetPoints(int points);
    /// Takes the reward's unscaled points.
    static void AddCollected(int pointsNeeded);
};
