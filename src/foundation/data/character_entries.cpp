/*
 * Fills in what the roster's entries leave out and answers lookups by character name. Loading
 * derives the portrait, shard picture, ratings, super and card from an entry's name and rarity,
 * and keeps whatever was written by hand. The rating getters read through a null-safe accessor, so
 * an empty entry can be asked as well. The profile pictures are then gathered from the same
 * entries.
 */
#include "foundation/data/character_entries.h"

#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/ui/sprite.h"
#include "foundation/data/ability_values.h"
#include "foundation/data/rarity_display.h"
#include "foundation/data/stats_ratings.h"
#include "foundation/helpers/asset_helper.h"
#include "foundation/helpers/character_art.h"
#include "foundation/helpers/string_extensions.h"

REGISTER(CharacterEntries)
REGISTER(ProfilePictures)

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

void CharacterEntries::OnLoaded() {
    for (Entry& entry : entries) {
        const std::string file = CharacterArt::FileName(entry.name);
        if (!entry.portrait) {
            entry.portrait = CharacterArt::Portrait(entry.name);
        }
        // Must follow the portrait step: the shard picture is looked for only when a portrait was
        // written or has just been found.
        if (!entry.orbPortrait && entry.portrait) {
            entry.orbPortrait = Sprite::Find(Format("model models/characters/{0}", file));
        }
        if (const std::string ratings = "characters/stats/" + file;
            !entry.ratings && Content::Exists(ratings)) {
            entry.ratings = Content::Load<StatsRatings>(ratings);
        }
        if (const std::string roster = "characters/roster/" + file;
            !entry.super && Content::Exists(roster)) {
            // Reads just the super's name from the roster file's "with" node; a file that names
            // none leaves the super unset.
            if (const Node& super = Content::File(roster)["with"]["super"]) {
                entry.super = Content::Load<AbilityFlavour>("abilities/flavours/" + super.Text());
            }
        }
        if (!entry.background) {
            entry.background = RarityDisplayArray::GetRarityDisplay(rarities, entry.rarity).card;
        }
    }
}

const CharacterEntries::Entry& CharacterEntries::GetEntry(std::string_view characterName) const {
    for (const Entry& entry : entries) {
        if (StringExtensions::IsSameKeyWhiteSpace(entry.name, characterName)) {
            return entry;
        }
    }
    // Static, because the caller gets a reference that must outlive this call. Of duplicate names,
    // the first entry wins.
    static const Entry none;
    return none;
}

void ProfilePictures::OnLoaded() {
    for (const CharacterEntries::Entry& entry : roster->entries) {
        // A character without a sprite of its name is skipped, so an index into the pictures need
        // not match one into the roster.
        if (const Ref<Sprite> picture = Sprite::Find(entry.name)) {
            sprites.push_back(picture);
        }
    }
}
