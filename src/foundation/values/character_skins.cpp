/*
 * Completes the portraits once, on loading, and afterwards finds a character's skins by key.
 */
#include "foundation/values/character_skins.h"

#include "engine/content/register.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/character_art.h"
#include "foundation/helpers/string_extensions.h"

REGISTER(CharacterSkinCollectionValues)

void CharacterSkinCollectionValues::OnLoaded() {
    for (CharacterSkins& character : value.characterSkins) {
        for (Skin& skin : character.skins) {
            // An authored portrait is kept. The fallback goes by the skin's key, not the
            // character's.
            if (!skin.portrait) {
                skin.portrait = CharacterArt::Portrait(skin.key);
            }
        }
    }
}

const CharacterSkins& CharacterSkinCollectionValues::Get(std::string_view characterKey) const {
    for (const CharacterSkins& character : value.characterSkins) {
        if (StringExtensions::IsSameKeyWhiteSpace(character.characterKey, characterKey)) {
            return character;
        }
    }
    // Static, because the caller receives a reference that must outlive this call.
    static const CharacterSkins none;
    return none;
}
