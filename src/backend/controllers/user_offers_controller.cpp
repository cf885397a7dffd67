/*
 * Empties the cached offers before reading, so that entries of an earlier load do not linger.
 */
#include "backend/controllers/user_offers_controller.h"

#include "backend/backend_cache.h"
#include "engine/core/bundle_fields.h"

void BackendSystem::UserOffersController::Load(const Bundle& store) {
    Cache().userOffers.entries.clear();
    ReadBundle(store[UserOffers::KEY], Cache().userOffers);
}
