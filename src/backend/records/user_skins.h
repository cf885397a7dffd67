#pragma once

#include "engine/core/bundle.h"
#include "engine/core/fields.h"

#include <string>
#include <string_view>
#include <vector>

struct CharacterSkinPair {
    std::string character;
    std::string skin;
    FIELDS(character, skin)
};

/// The skins owned and the one that each character wears. Keys are compared ignoring case.
struct UserSkins {
    static constexpr char KEY[] = "USER_SKINS";

    std::vector<std::string> own = {"Pharaoh Tumbo", "Princess Velka"};
    std::vector<CharacterSkinPair> loadout;
    FIELDS(own, loadout)

    /// Reads the record from the whole player store.
    static UserSkins Load(const Bundle& store);
    Bundle ToBundle() const;

    void AddOwn(const std::string& key);
    bool IsOwn(std::string_view key) const;
    /// -1 when the character has no pair.
    int GetCharacterSkinLoadoutIndex(std::string_view character) const;
    bool HasSelectedSkin(std::string_view character) const;
    bool IsSelectedSkin(std::string_view character, std::string_view skin) const;
    void ChangeSkin(const std::string& character, const std::string& skin);
    /// A character's default skin goes by the character's own key.
    std::string GetSkin(std::string_view character) const;
};
