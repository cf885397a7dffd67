/*
 * Looks characters up in the cached catalogue and compares it with what the player owns. The
 * catalogue says how a character is obtained, and UserCharacters() says whether the player already
 * has it.
 */
#include "backend/viewers/game_characters_viewer.h"

#include <algorithm>

#include "backend/backend_cache.h"
#include "foundation/helpers/string_extensions.h"

using Viewer = BackendSystem::GameCharactersViewer;

namespace {

// NIL falls to the default and gives an empty text, the same answer that GetObtainMode gives for
// an unknown key.
std::string ObtainText(GameCharacters::ObtainBy obtainBy) {
    using enum GameCharacters::ObtainBy;
    switch (obtainBy) {
        case Gacha:
            return "GIFTBOX";
        case In_App_Purchase:
            return "SHOP";
        case Milestone:
            return "VICTORY ROAD";
        case Starter:
            return "STARTER";
        default:
            return {};
    }
}

// A character counts only if it has this rarity, comes from chests and is not owned yet. One sold
// in the shop is left out even when the rarity matches.
int CountUnownedInChests(GameCharacters::Rarity rarity) {
    const auto isWaiting = [rarity](const GameCharacters::Character& character) {
        return character.rarity == rarity &&
               character.obtainBy == GameCharacters::ObtainBy::Gacha &&
               !BackendSystem::UserCharacters().HasCharacter(character.key);
    };
    return static_cast<int>(std::ranges::count_if(Viewer::gameCharacters().characters, isWaiting));
}

}  // namespace

const GameCharacters& Viewer::gameCharacters() {
    return Cache().gameCharacters;
}

std::string Viewer::GetObtainMode(std::string_view key) {
    for (const GameCharacters::Character& character : gameCharacters().characters) {
        if (StringExtensions::IsSameKey(key, character.key)) {
            return ObtainText(character.obtainBy);
        }
    }
    return {};
}

// Overwrites all three arguments, so they need no starting value. Each count walks the whole
// catalogue again.
void Viewer::GetUnownedGaraCharacterCount(int& uncommonCount, int& rareCount, int& epicCount) {
    uncommonCount = CountUnownedInChests(GameCharacters::Rarity::uncommon);
    rareCount = CountUnownedInChests(GameCharacters::Rarity::rare);
    epicCount = CountUnownedInChests(GameCharacters::Rarity::epic);
}
