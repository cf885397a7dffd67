#pragma once

#include "backend/backend_system.h"
#include "backend/tables/game_characters.h"

/// The character catalogue, held against the player's characters.
class BackendSystem::GameCharactersViewer {
public:
    static const GameCharacters& gameCharacters();
    /// Where the roster says a character is found; empty when that is not known.
    static std::string GetObtainMode(std::string_view key);
    /// How many characters of each rarity the player can still find in chests.
    static void GetUnownedGaraCharacterCount(int& uncommonCount, int& rareCount, int& epicCount);
};
