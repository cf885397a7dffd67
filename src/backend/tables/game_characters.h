#pragma once

#include "engine/core/bundle.h"
#include "engine/core/fields.h"

#include <string>
#include <vector>

/// Every character in the game, and how to get it.
struct GameCharacters {
    /// The values index GameGacha::rarityChances.
    enum class Rarity { common = 1, uncommon, rare, epic };
    enum class ObtainBy { NIL, Starter, In_App_Purchase, Gacha, Milestone };

    struct Character {
        std::string key;
        Rarity rarity = Rarity::common;
        ObtainBy obtainBy = ObtainBy::NIL;
        FIELDS(key, rarity, obtainBy)
    };

    GameCharacters();

    std::vector<Character> characters;
    FIELDS(characters)

    /// Reads this table from the whole game store.
    void Load(const Bundle& store);
};
