#pragma once

#include "backend/backend_system.h"

class BackendSystem::UserOffersController {
public:
    /// Reads the seen offers from the whole player store.
    static void Load(const Bundle& store);
};
