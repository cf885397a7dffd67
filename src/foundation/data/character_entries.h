#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "foundation/values/sprite_array.h"

class AbilityFlavour;
class RarityDisplayArray;
class Sprite;
class StatsRatings;

/// The roster as the menus present it.
class CharacterEntries : public Asset {
public:
    struct Entry {
        /// The character's key.
        std::string name;
        std::string gameClass;
        std::string targetDifficulty;
        std::string description;
        /// These follow from the name and the rarity when left out (see `OnLoaded`).
        OptionalRef<Sprite> portrait;
        /// The picture on the character's shards.
        OptionalRef<Sprite> orbPortrait;
        OptionalRef<AbilityFlavour> super;
        OptionalRef<StatsRatings> ratings;
        /// The card's face.
        OptionalRef<Sprite> background;
        /// An index into the `RarityDisplayArray`.
        int rarity = 0;
        /// How an account comes to own it: "Starter", "Milestone" (by a row of the milestones),
        /// "Gacha" (in chests) or "In_App_Purchase". The backend's table of characters is made
        /// of these and the rarities.
        std::string obtainBy;
        FIELDS(name, gameClass, targetDifficulty, description, portrait, orbPortrait, super,
               ratings, background, rarity, obtainBy)

        /// These are blank rather than missing for an empty entry.
        Ref<AbilityFlavour> Super() const;
        Ref<StatsRatings> Ratings() const;
        /// Ratings from 0 to 1. The attack is the mean of both abilities'.
        float Speed() const;
        float Attack() const;
        float Health() const;
    };

    std::vector<Entry> entries;
    OptionalRef<RarityDisplayArray> rarities;
    FIELDS(entries, rarities)

    /// An entry's portrait, shard picture, super and ratings follow from its name where it gives
    /// none: "Pip" is drawn from models/characters/pip, plays the super that
    /// characters/roster/pip names and is rated by characters/stats/pip. Its card is its rarity's.
    void OnLoaded() override;

    /// Ignores case but not white space. An unknown name gives an empty entry.
    const Entry& GetEntry(std::string_view characterName) const;
};

/// The profile pictures that a player picks from: every character of the roster, in its order,
/// each the sprite named by its key.
class ProfilePictures : public SpriteArray {
public:
    Ref<CharacterEntries> roster;
    FIELDS_WITH_BASE(SpriteArray, roster)

    void OnLoaded() override;
};
