/*
 * Reads the running offers from the backend cache.
 */
#include "backend/viewers/game_offer_viewer.h"

#include "backend/backend_cache.h"

const GameOffer& BackendSystem::GameOfferViewer::gameOffer() {
    return Cache().gameOffer;
}

// Builds a new list on each call, in the order of `actives`, so the caller may change it freely.
std::vector<std::string> BackendSystem::GameOfferViewer::GetKeys() {
    std::vector<std::string> keys;
    for (const GameOffer::Entry& offer : gameOffer().actives) {
        keys.push_back(offer.key);
    }
    return keys;
}
