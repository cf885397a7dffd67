/*
 * Gives read access to the running offers and their keys.
 */
#pragma once

#include "backend/backend_system.h"
#include "backend/tables/shop_tables.h"

class BackendSystem::GameOfferViewer {
public:
    static const GameOffer& gameOffer();
    static std::vector<std::string> GetKeys();
};
