/*
 * Works out what a whole chest can give from the odds of a single draw. The tier selects a number
 * of draws, which multiplies the coin and card ranges and compounds the character chances.
 */
#include "backend/viewers/game_gacha_viewer.h"

#include <cmath>

#include "backend/backend_cache.h"
#include "foundation/helpers/array_extensions.h"

using Viewer = BackendSystem::GameGachaViewer;

namespace {

const GameGacha& Table() {
    return BackendSystem::Cache().gameGacha;
}

// By the default table tier 3 has 10 draws, so its coins run from 290 to 400.
int DrawsIn(int tier) {
    return ArrayExtensions::Get(Table().drawCounts, tier);
}

}  // namespace

int Viewer::GetCoinDrawMin(int tier) {
    return DrawsIn(tier) * Table().coinDrawMin;
}

int Viewer::GetCoinDrawMax(int tier) {
    return DrawsIn(tier) * Table().coinDrawMax;
}

int Viewer::GetCardDrawMin(int tier) {
    return DrawsIn(tier) * Table().cardDrawMin;
}

int Viewer::GetCardDrawMax(int tier) {
    return DrawsIn(tier) * Table().cardDrawMax;
}

float Viewer::GetCharacterChance(int tier, GameCharacters::Rarity rarity) {
    const float chance = ArrayExtensions::Get(Table().rarityChances, static_cast<int>(rarity));
    // One minus the chance that every draw misses. By the default table, uncommon in tier 2 has 3
    // draws at 0.07, so 1 - 0.93^3, about 0.196; simply adding the chances would give 0.21.
    return 1 - std::pow(1 - chance, static_cast<float>(DrawsIn(tier)));
}

float Viewer::GetUncommonCharacterChance(int tier) {
    return GetCharacterChance(tier, GameCharacters::Rarity::uncommon);
}

float Viewer::GetRareCharacterChance(int tier) {
    return GetCharacterChance(tier, GameCharacters::Rarity::rare);
}

float Viewer::GetEpicCharacterChance(int tier) {
    return GetCharacterChance(tier, GameCharacters::Rarity::epic);
}
