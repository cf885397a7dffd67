/*
 * Declares the read-only way to the player's offers record.
 */
#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_offers.h"

class BackendSystem::UserOffersViewer {
public:
    static const UserOffers& userOffers();
};
