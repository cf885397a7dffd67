/*
 * Rebuilds the cached list of running offers from a table and keeps only each entry's key.
 */
#include "backend/controllers/game_offer_controller.h"

#include "backend/backend_cache.h"

void BackendSystem::GameOfferController::Load(const Bundle& table) {
    std::vector<GameOffer::Entry>& actives = Cache().gameOffer.actives;
    actives.clear();
    for (const Bundle& entry : table["entries"].AsList()) {
        actives.push_back({.key = entry["key"].AsString()});
    }
}
