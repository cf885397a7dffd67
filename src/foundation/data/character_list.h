#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/content.h"

class CharacterSkinCollectionValues;

/// The templates that a match can spawn, by the key of a character or of one of its skins.
class CharacterList : public Asset {
public:
    struct Character {
        std::string characterName;
        TemplateRef CharacterTemplate;
        /// The key of the character whose skin it is; the same for its own look.
        std::string characterKey;
        FIELDS(characterName, CharacterTemplate, characterKey)
    };

    std::vector<Character> PlayerCharacters;
    /// Where no `PlayerCharacters` are written, every skin of these becomes one, played by its
    /// character's roster file with the skin and this form ("player" or "bot"). Bots wear only a
    /// character's own look and the skins that say so.
    OptionalRef<CharacterSkinCollectionValues> skins;
    std::string form = "player";
    FIELDS(PlayerCharacters, skins, form)

    void OnLoaded() override;

    /// "Astro Pip" as a player, from characters/roster/pip with the skin astro_pip. It is built
    /// when first followed.
    static TemplateRef TemplateOf(std::string_view characterKey, std::string_view skinKey,
                                  std::string_view form);
};
