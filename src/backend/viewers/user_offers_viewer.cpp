/*
 * Gives read-only access to the offers record in the backend cache.
 */
#include "backend/viewers/user_offers_viewer.h"

#include "backend/backend_cache.h"

const UserOffers& BackendSystem::UserOffersViewer::userOffers() {
    return Cache().userOffers;
}
