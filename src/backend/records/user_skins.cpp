/*
 * Tracks which skins the player owns and which one each character wears. The loadout queries rest
 * on GetCharacterSkinLoadoutIndex, a linear search that yields the first matching pair. ChangeSkin
 * overwrites that pair or appends a new one, so it does not give a character a second pair.
 */
#include "backend/records/user_skins.h"

#include <algorithm>

#include "engine/core/bundle_fields.h"
#include "foundation/helpers/string_extensions.h"

UserSkins UserSkins::Load(const Bundle& store) {
    UserSkins skins;
    // The starting skins are dropped first, so that they cannot pass for skins read from the
    // store.
    skins.own.clear();
    ReadBundle(store[KEY], skins);
    return skins;
}

Bundle UserSkins::ToBundle() const {
    return ::ToBundle(*this);
}

void UserSkins::AddOwn(const std::string& key) {
    // Nothing is checked for duplicates here, so a key added twice is listed twice.
    own.push_back(key);
}

bool UserSkins::IsOwn(std::string_view key) const {
    return std::ranges::any_of(own, [key](const std::string& owned) {
        return StringExtensions::IsSameKeyWhiteSpace(owned, key);
    });
}

int UserSkins::GetCharacterSkinLoadoutIndex(std::string_view character) const {
    for (int i = 0; i < std::ssize(loadout); ++i) {
        if (StringExtensions::IsSameKeyWhiteSpace(loadout[i].character, character)) {
            return i;
        }
    }
    return -1;
}

bool UserSkins::HasSelectedSkin(std::string_view character) const {
    return GetCharacterSkinLoadoutIndex(character) >= 0;
}

bool UserSkins::IsSelectedSkin(std::string_view character, std::string_view skin) const {
    // A character without a pair has no selected skin, even though GetSkin would name its default
    // one.
    return HasSelectedSkin(character) &&
           StringExtensions::IsSameKeyWhiteSpace(GetSkin(character), skin);
}

void UserSkins::ChangeSkin(const std::string& character, const std::string& skin) {
    const int index = GetCharacterSkinLoadoutIndex(character);
    if (index < 0) {
        loadout.push_back({character, skin});
    } else {
        loadout[index].skin = skin;
    }
}

std::string UserSkins::GetSkin(std::string_view character) const {
    const int index = GetCharacterSkinLoadoutIndex(character);
    return index < 0 ? std::string(character) : loadout[index].skin;
}
