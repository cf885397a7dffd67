#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"

class BackendSystem::UserGameModesController {
public:
    /// Unlocks a mode in the cache.
    static void AddGameMode(const std::string& key);
};
