#pragma once

#include "backend/backend_system.h"
#include "backend/tables/game_characters.h"

/// What a chest of tier 1 to 3 can hold.
class BackendSystem::GameGachaViewer {
public:
    static int GetCoinDrawMin(int tier);
    static int GetCoinDrawMax(int tier);
    static int GetCardDrawMin(int tier);
    static int GetCardDrawMax(int tier);

    /// The chance, from 0 to 1, of at least one character of the rarity.
    static float GetCharacterChance(int tier, GameCharacters::Rarity rarity);
    static float GetUncommonCharacterChance(int tier);
    static float GetRareCharacterChance(int tier);
    static float GetEpicCharacterChance(int tier);
};
