/*
 * Builds the list of spawnable characters from the skin collection. A list that already has
 * entries, or has no collection to read, is left as it is.
 */
#include "foundation/data/character_list.h"

#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "foundation/helpers/character_art.h"
#include "foundation/values/character_skins.h"

REGISTER(CharacterList)

void CharacterList::OnLoaded() {
    if (!PlayerCharacters.empty() || !skins) {
        return;
    }
    for (const CharacterSkins& character : skins->value.characterSkins) {
        for (const Skin& skin : character.skins) {
            // A skin not marked for bots still passes when its key equals the character's, since
            // that is the character's own look.
            if (form == "bot" && !skin.bots && skin.key != character.characterKey) {
                continue;
            }
            PlayerCharacters.push_back(
                {.characterName = skin.key,
                 .CharacterTemplate = TemplateOf(character.characterKey, skin.key, form),
                 .characterKey = character.characterKey});
        }
    }
}

TemplateRef CharacterList::TemplateOf(std::string_view characterKey, std::string_view skinKey,
                                      std::string_view form) {
    // "Pip", "Astro Pip" and "player" give characters/roster/pip with {form: player, skin:
    // astro_pip}.
    return TemplateRef(
        "characters/roster/" + CharacterArt::FileName(characterKey),
        "{form: " + std::string(form) + ", skin: " + CharacterArt::FileName(skinKey) + "}");
}
