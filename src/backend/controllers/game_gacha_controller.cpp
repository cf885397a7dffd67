#include "backend/controllers/game_gacha_controller.h"

#include "backend/backend_cache.h"
#include "engine/core/bundle_fields.h"

void BackendSystem::GameGachaController::Load(const Bundle& store) {
    // What the store leaves out counts as nothing, not as the built-in odds.
    Cache().gameGacha = {0, 0, 0, 0, {}, {}};
    ReadBundle(store["GAME_GACHA"], Cache().gameGacha);
}
