#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/content.h"

/// The templates that a match can spawn, by the key of a character or of one of its skins.
class CharacterList : public Asset {
public:
    struct Character {
        std::string characterName;
        TemplateRef CharacterTemplate;
        FIELDS(characterName, CharacterTemplate)
    };

    std::vector<Character> PlayerCharacters;
    FIELDS(PlayerCharacters)
};
