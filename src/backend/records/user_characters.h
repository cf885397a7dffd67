#pragma once

#include "engine/core/bundle.h"
#include "engine/core/fields.h"

#include <deque>
#include <string>
#include <string_view>

/// Games played and won in one mode.
struct WinningPercentage {
    int played = 0;
    int wins = 0;
    FIELDS(played, wins)

    /// From 0 to 100; 0 without games.
    float winRate() const;
};

/// A character that the player owns.
struct Character {
    static constexpr int STARTING_LEVEL = 1;
    static constexpr int MAX_MMR = 4505;
    static constexpr int MAX_RANK = 20;
    static constexpr int MAX_EXP = 4340;
    static constexpr int MAX_LEVEL = 19;

    std::string key;
    /// Shards gathered over all levels; upgrading does not spend them.
    int exp = 0;
    int level = STARTING_LEVEL;
    int mmr = 0;
    int rank = 1;
    WinningPercentage orbRush;
    WinningPercentage battleRoyale;
    WinningPercentage payload;
    WinningPercentage rpsMode;

    /// `level`, but never below the starting level.
    int Level() const;
    int totalWins() const;
    int totalPlayed() const;
    /// The mean of the four modes' rates, a mode without games counting 0.
    float totalWinRate() const;
    bool hasUpgraded() const;

    /// The counter of the mode of that exact name. Any other name gives a throw-away counter.
    WinningPercentage& GetWinningPercentage(std::string_view gameModeKey);

    Bundle ToBundle() const;
};

/// The player's characters and which of them is selected. Keys are compared exactly.
struct UserCharacters {
    static constexpr char USER_CHARACTERS_KEY[] = "USER_CHARACTERS";
    static constexpr char DEFAULT_CHARACTER_KEY[] = "Tumbo";

    std::string selected = DEFAULT_CHARACTER_KEY;
    /// A deque, so that a reference to a character outlives the unlocking of another.
    std::deque<Character> characters = {{.key = DEFAULT_CHARACTER_KEY, .mmr = 94}};

    /// Reads this record from the whole player store. False when it is missing or incomplete.
    bool Load(const Bundle& store);
    Bundle ToBundle() const;

    /// Null when the character is not owned.
    Character* TryGetCharacter(std::string_view key);
    const Character* TryGetCharacter(std::string_view key) const;
    /// Gives a throw-away new record, with a warning, when the character is not owned.
    Character& GetCharacter(std::string_view key);
    bool HasCharacter(std::string_view key) const;

    /// Does nothing when the character is already owned.
    void AddCharacter(std::string_view key);
    void AddExp(std::string_view key, int amount);

    bool GetHasPlayedNonDefault() const;
    bool GetHasUpgradedAnyCharacter() const;
    int GetTotalMmr() const;
    int GetSelectedCharacterMmr() const;
    int GetSelectedCharacterGamePlayed() const;
};
