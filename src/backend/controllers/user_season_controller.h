#pragma once

#include "backend/backend_system.h"

/// Mirrors in the cache what the backend has stored of the current season.
class BackendSystem::UserSeasonController {
public:
    static void BecomePremium();
    static void AddRepeatingCollected();
    static void AddFreeCollected(int index);
    static void AddPremiumCollected(int index);
    static void SetPoints(int points);
    static void AddPoints(int offset);
};
