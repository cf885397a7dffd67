/*
 * Searches the skin and emote lists from front to back, and draws random entries from them. Both
 * draws pass their own condition to one helper, which collects pointers to the entries that
 * qualify and picks one. The pointer returned leads into the catalogue's own vector, so it must
 * not be used after that vector changes.
 */
#include "backend/tables/cosmetics.h"

#include <algorithm>

#include "engine/core/random.h"

namespace {

// Both ends are included, so an emote left at the default tier 0 is not drawn.
constexpr int kLowestEmoteTierForSale = 1;
constexpr int kHighestEmoteTierForSale = 5;

bool Holds(std::span<const std::string> keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

template <class Entry, class Condition>
const Entry* PickWhere(const std::vector<Entry>& entries, Condition qualifies) {
    std::vector<const Entry*> candidates;
    for (const Entry& entry : entries) {
        if (qualifies(entry)) {
            candidates.push_back(&entry);
        }
    }
    // Without this, an empty list would still be indexed below.
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

SkinData Skins::GetSkinData(std::string_view key) const {
    const auto found = std::ranges::find(skins, key, &SkinData::key);
    // An unknown key also yields tier 0, so only the empty key tells it from a real entry of that
    // tier.
    return found == skins.end() ? SkinData{} : *found;
}

std::vector<SkinData> Skins::GetCharacterSkinsData(std::string_view character) const {
    std::vector<SkinData> found = skins;
    // Filters a copy, so the catalogue stays whole and the matches keep its order.
    std::erase_if(found, [character](const SkinData& skin) { return skin.character != character; });
    return found;
}

std::vector<std::string> Skins::GetCharacterSkinsKeys(std::string_view character) const {
    std::vector<std::string> keys;
    for (const SkinData& skin : GetCharacterSkinsData(character)) {
        keys.push_back(skin.key);
    }
    return keys;
}

const SkinData* Skins::GetRandomSkin(std::span<const std::string> ownedCharacters,
                                     std::span<const std::string> ownedSkins,
                                     std::span<const std::string> selectedSkins) const {
    return PickWhere(skins, [&](const SkinData& skin) {
        return Holds(ownedCharacters, skin.character) && !Holds(ownedSkins, skin.key) &&
               !Holds(selectedSkins, skin.key);
    });
}

int Emotes::GetEmoteTier(std::string_view key) const {
    const auto found = std::ranges::find(emotes, key, &EmoteData::key);
    // Not 0, which is a tier that an entry can have.
    return found == emotes.end() ? -1 : found->tier;
}

const EmoteData* Emotes::GetRandomEmote(std::span<const std::string> ownedEmotes,
                                        std::span<const std::string> selectedEmotes) const {
    return PickWhere(emotes, [&](const EmoteData& emote) {
        return emote.tier >= kLowestEmoteTierForSale && emote.tier <= kHighestEmoteTierForSale &&
               !Holds(ownedEmotes, emote.key) && !Holds(selectedEmotes, emote.key);
    });
}
