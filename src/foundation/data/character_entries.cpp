#include "foundation/data/character_entries.h"

#include "abilities/ability_values.h"
#include "characters/stats/base_stats.h"
#include "engine/content/register.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/asset_helper.h"
#include "foundation/helpers/string_extensions.h"

REGISTER(CharacterEntries)

Ref<AbilityFlavour> CharacterEntries::Entry::Super() const {
    return AssetHelper::NullSafeGet(super);
}

Ref<StatsRatings> CharacterEntries::Entry::Ratings() const {
    return AssetHelper::NullSafeGet(ratings);
}

float CharacterEntries::Entry::Speed() const {
    return Ratings()->moveSpeedRating;
}

float CharacterEntries::Entry::Attack() const {
    return (Ratings()->normalAttackRating + Ratings()->superAttackRating) / 2;
}

float CharacterEntries::Entry::Health() const {
    return Ratings()->healthRating;
}

const CharacterEntries::Entry& CharacterEntries::GetEntry(std::string_view characterName) const {
    for (const Entry& entry : entries) {
        if (StringExtensions::IsSameKeyWhiteSpace(entry.name, characterName)) {
            return entry;
        }
    }
    static const Entry none;
    return none;
}
