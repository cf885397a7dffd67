#pragma once

#include "backend/backend_system.h"

class BackendSystem::GameOfferController {
public:
    /// Replaces the running offers with the table's "entries".
    static void Load(const Bundle& table);
};
