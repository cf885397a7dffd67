#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/values/scriptable_value.h"

class Sprite;

struct Skin {
    std::string key;
    /// The key's model's portrait when left out.
    OptionalRef<Sprite> portrait;
    /// Bots wear it too. They always wear a character's own look.
    bool bots = false;
    /// For a skin other than a character's own look: its tier in the backend's table of skins,
    /// which prices it in the shop.
    int tier = 0;
    FIELDS(key, portrait, bots, tier)
};

struct CharacterSkins {
    std::string characterKey;
    std::vector<Skin> skins;
    FIELDS(characterKey, skins)
};

struct CharacterSkinCollection {
    std::vector<CharacterSkins> characterSkins;
    FIELDS(characterSkins)
};

/// The skins of every character, as the menus show them.
class CharacterSkinCollectionValues : public ScriptableValue<CharacterSkinCollection> {
public:
    /// Ignores case but not white space. An unknown character has an empty record.
    const CharacterSkins& Get(std::string_view characterKey) const;

    void OnLoaded() override;
};
