#pragma once

#include "backend/backend_system.h"

class BackendSystem::GameQuestController {
public:
    /// Reads the quest table from the whole game store. An empty list keeps the current entries.
    static void Load(const Bundle& store);
};
