#pragma once

#include "engine/core/fields.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SkinData {
    std::string key;
    std::string character;
    int tier = 0;
    FIELDS(key, character, tier)
};

/// The skin catalogue. Keys are compared exactly, and the first of two equal keys counts.
struct Skins {
    std::vector<SkinData> skins;
    FIELDS(skins)

    /// An empty entry for an unknown key.
    SkinData GetSkinData(std::string_view key) const;
    std::vector<SkinData> GetCharacterSkinsData(std::string_view character) const;
    std::vector<std::string> GetCharacterSkinsKeys(std::string_view character) const;
    /// A skin for an owned character that is neither owned nor already picked, or null.
    const SkinData* GetRandomSkin(std::span<const std::string> ownedCharacters,
                                  std::span<const std::string> ownedSkins,
                                  std::span<const std::string> selectedSkins) const;
};

struct EmoteData {
    std::string key;
    int tier = 0;
    FIELDS(key, tier)
};

/// The emote catalogue. Keys are compared exactly, and the first of two equal keys counts.
struct Emotes {
    std::vector<EmoteData> emotes;
    FIELDS(emotes)

    /// -1 for an unknown key.
    int GetEmoteTier(std::string_view key) const;
    /// An emote that is for sale and neither owned nor already picked, or null.
    const EmoteData* GetRandomEmote(std::span<const std::string> ownedEmotes,
                                    std::span<const std::string> selectedEmotes) const;
};
