#pragma once

#include "backend/backend_system.h"

class BackendSystem::GameGachaController {
public:
    /// Reads the chest table from the whole game store.
    static void Load(const Bundle& store);
};
