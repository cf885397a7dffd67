/*
 * Holds the characters that the player owns, with their progress and their counters for each mode,
 * and converts them to and from the player store. The table kCounters ties each mode's key to its
 * field, and reading, writing and lookup by key all go through it. Lookups of a character end in
 * the const TryGetCharacter, and the callers differ in what they do with a null: warn, skip or
 * hand out a throw-away record. The selection is only a key, so it may name a character that is
 * not in the list.
 */
#include "backend/records/user_characters.h"

#include <algorithm>
#include <utility>

#include "backend/records/game_mode.h"
#include "engine/core/bundle_fields.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/helpers/string_extensions.h"

namespace {

/// Each mode's counter is stored under the mode's key.
constexpr std::pair<const char*, WinningPercentage Character::*> kCounters[] = {
    {GameModeKeys::ORB_RUSH, &Character::orbRush},
    {GameModeKeys::BATTLE_ROYALE, &Character::battleRoyale},
    {GameModeKeys::PAYLOAD, &Character::payload},
    {GameModeKeys::RPS_MODE, &Character::rpsMode},
};

Character ReadCharacter(const Bundle& stored) {
    Character character{
        .key = stored["key"].AsString(),
        .exp = stored["exp"].AsInt(),
        .level = std::max(stored["level"].AsInt(), Character::STARTING_LEVEL),
        .mmr = stored["mmr"].AsInt(),
        .rank = stored["rank"].AsInt(),
    };
    for (const auto& [mode, counter] : kCounters) {
        ReadBundle(stored[mode], character.*counter);
    }
    return character;
}

// Shared by the getters for the selected character, which turn the null into 0.
const Character* SelectedOrWarn(const UserCharacters& collection) {
    const Character* character = collection.TryGetCharacter(collection.selected);
    if (character == nullptr) {
        Log::Warning(Format("!characterTable.ContainsKey({0})", collection.selected));
    }
    return character;
}

}  // namespace

float WinningPercentage::winRate() const {
    // 3 wins in 4 games give 75. The casts keep the division from being cut to a whole number.
    return played == 0 ? 0 : static_cast<float>(wins) * 100 / static_cast<float>(played);
}

int Character::Level() const {
    return std::max(level, STARTING_LEVEL);
}

int Character::totalWins() const {
    // The totals and the mean rate name the modes one by one, so a mode added to kCounters has to
    // be added to them as well.
    return orbRush.wins + battleRoyale.wins + payload.wins + rpsMode.wins;
}

int Character::totalPlayed() const {
    return orbRush.played + battleRoyale.played + payload.played + rpsMode.played;
}

float Character::totalWinRate() const {
    // Weighs modes and not games: a rate of 50 in one mode and no games in the others gives 12.5.
    return (orbRush.winRate() + battleRoyale.winRate() + payload.winRate() + rpsMode.winRate()) / 4;
}

bool Character::hasUpgraded() const {
    return Level() > STARTING_LEVEL;
}

WinningPercentage& Character::GetWinningPercentage(std::string_view gameModeKey) {
    for (const auto& [mode, counter] : kCounters) {
        if (gameModeKey == mode) {
            return this->*counter;
        }
    }
    // One object serves every unknown key and is cleared on each such call, so what a caller
    // writes to it is never stored and does not reach the next caller.
    static WinningPercentage throwAway;
    return throwAway = {};
}

Bundle Character::ToBundle() const {
    Bundle stored =
        Bundle::Of({{"key", key}, {"exp", exp}, {"level", level}, {"mmr", mmr}, {"rank", rank}});
    for (const auto& [mode, counter] : kCounters) {
        stored.Set(mode, ::ToBundle(this->*counter));
    }
    return stored;
}

// Fails only when the selection or the list is missing. A bad entry within the list is skipped
// with a warning, and the load still succeeds.
bool UserCharacters::Load(const Bundle& store) {
    const Bundle& stored = store[USER_CHARACTERS_KEY];
    if (!stored["selected"].IsString()) {
        Log::Warning("The stored characters have no selection");
        return false;
    }
    selected = stored["selected"].AsString();
    if (!stored["characters"].IsList()) {
        Log::Warning("The stored characters have no list");
        return false;
    }

    // Drops the default character too, so that only stored ones remain.
    characters.clear();
    for (const Bundle& entry : stored["characters"].AsList()) {
        if (!entry["key"].IsString()) {
            Log::Warning("A stored character has no key");
        } else if (HasCharacter(entry["key"].AsString())) {
            // HasCharacter searches the list that is being filled, so the first entry with a key
            // wins and later ones are dropped.
            Log::Warning("Duplicate Key: " + entry["key"].AsString());
        } else {
            characters.push_back(ReadCharacter(entry));
        }
    }
    return true;
}

Bundle UserCharacters::ToBundle() const {
    Bundle list = Bundle::EmptyList();
    for (const Character& character : characters) {
        list.Add(character.ToBundle());
    }
    return Bundle::Of({{"selected", selected}, {"characters", list}});
}

const Character* UserCharacters::TryGetCharacter(std::string_view key) const {
    const auto found = std::ranges::find(characters, key, &Character::key);
    return found == characters.end() ? nullptr : &*found;
}

Character* UserCharacters::TryGetCharacter(std::string_view key) {
    // as_const picks the const overload; without it this would call itself forever. Casting const
    // away is allowed because this object is not const here.
    return const_cast<Character*>(std::as_const(*this).TryGetCharacter(key));
}

Character& UserCharacters::GetCharacter(std::string_view key) {
    if (Character* character = TryGetCharacter(key)) {
        return *character;
    }
    Log::Warning(Format("The player does not own the character '{0}'", key));
    // Lies outside the list, so changes to it are not saved. It is reset on each miss, which also
    // affects a reference kept from an earlier one.
    static Character throwAway;
    return throwAway = {};
}

bool UserCharacters::HasCharacter(std::string_view key) const {
    return TryGetCharacter(key) != nullptr;
}

void UserCharacters::AddCharacter(std::string_view key) {
    if (!HasCharacter(key)) {
        // Apart from its key the character starts with the defaults of the struct: level 1, rank 1
        // and no experience.
        characters.push_back({.key = std::string(key)});
    }
}

void UserCharacters::AddExp(std::string_view key, int amount) {
    Character* character = TryGetCharacter(key);
    if (character == nullptr) {
        Log::Info(Format("No experience for '{0}', whom the player does not own", key));
        return;
    }
    // Only the sum grows: the level stays as it is, and MAX_EXP is not applied here.
    character->exp += amount;
}

bool UserCharacters::GetHasPlayedNonDefault() const {
    return std::ranges::any_of(characters, [](const Character& character) {
        // The default character is passed over however often it was played, and owning another is
        // not enough without a game.
        return !StringExtensions::IsSameKey(character.key, DEFAULT_CHARACTER_KEY) &&
               character.totalPlayed() > 0;
    });
}

bool UserCharacters::GetHasUpgradedAnyCharacter() const {
    return std::ranges::any_of(characters, &Character::hasUpgraded);
}

int UserCharacters::GetTotalMmr() const {
    int total = 0;
    for (const Character& character : characters) {
        total += character.mmr;
    }
    return total;
}

int UserCharacters::GetSelectedCharacterMmr() const {
    const Character* character = SelectedOrWarn(*this);
    return character ? character->mmr : 0;
}

int UserCharacters::GetSelectedCharacterGamePlayed() const {
    const Character* character = SelectedOrWarn(*this);
    return character ? character->totalPlayed() : 0;
}
