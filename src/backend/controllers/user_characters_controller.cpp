/*
 * Finds a character in the cached collection, by a given key or by the selected one, and changes
 * its numbers in place within their limits.
 */
#include "backend/controllers/user_characters_controller.h"

#include <algorithm>

using Controller = BackendSystem::UserCharactersController;

void Controller::AddExp(std::string_view key, int exp) {
    UserCharacters().AddExp(key, exp);
}

void Controller::AdjustCharacterExp(std::string_view key, int offset) {
    if (Character* character = UserCharacters().TryGetCharacter(key)) {
        // Experience that a reward took past the maximum drops back to it here, even when the
        // offset is 0.
        character->exp = std::clamp(character->exp + offset, 0, Character::MAX_EXP);
    }
}

void Controller::AdjustSelectedCharacterRank(int offset) {
    if (Character* character = UserCharacters().TryGetCharacter(UserCharacters().selected)) {
        // The lowest rank is 1, so rank 3 with an offset of -5 ends at 1.
        character->rank = std::clamp(character->rank + offset, 1, Character::MAX_RANK);
    }
}

void Controller::AdjustSelectedCharacterMMR(int offset) {
    if (Character* character = UserCharacters().TryGetCharacter(UserCharacters().selected)) {
        character->mmr = std::clamp(character->mmr + offset, 0, Character::MAX_MMR);
    }
}
