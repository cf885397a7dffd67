/*
 * Derives levels, experience, win rates and totals from the player's character records. Functions
 * on the selected character find it by key on each call and fall back to a blank record or a fixed
 * value when it is not owned. Totals over all characters add up through Plus, and counts go
 * through GetCharacterCountWithCondition. Level thresholds and steps share kProgressionScalar, so
 * they can be subtracted from each other.
 */
#include "backend/viewers/user_characters_viewer.h"

#include <algorithm>
#include <limits>

#include "backend/records/game_mode.h"
#include "foundation/progression/increment_table.h"

using namespace IncrementTableExtenstions;
using Viewer = BackendSystem::UserCharactersViewer;

namespace {

/// Stored counts come from outside, so a total stops at the largest int instead of wrapping.
int Plus(int total, int more) {
    // Two ints overflow only when both have the same sign, so the sign of `more` alone tells which
    // limit was passed.
    int sum = 0;
    if (__builtin_add_overflow(total, more, &sum)) {
        return more < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return sum;
}

// Null when the selected key matches no owned character, so callers must check it or use
// GetSelected.
const Character* Selected() {
    return Viewer::userCharacters().TryGetCharacter(Viewer::userCharacters().selected);
}

/// Null unless the character is owned and has a level left to gain.
const Character* Upgradable(std::string_view key) {
    const Character* character = Viewer::userCharacters().TryGetCharacter(key);
    return character && character->level < Character::MAX_LEVEL ? character : nullptr;
}

/// The experience at which a level is reached.
int Threshold(int level) {
    return IncrementTables::expToLevel()->GetValue(level, kProgressionScalar);
}

/// One mode's games and wins over all characters.
WinningPercentage TotalOf(WinningPercentage Character::*mode) {
    // The member pointer picks the mode, so TotalOf(&Character::payload) adds up the payload
    // records only. Played and won games are summed apart, which lets winRate() weigh each
    // character by its games.
    WinningPercentage total;
    for (const Character& character : Viewer::userCharacters().characters) {
        total.played = Plus(total.played, (character.*mode).played);
        total.wins = Plus(total.wins, (character.*mode).wins);
    }
    return total;
}

}  // namespace

// Inside the body, UserCharacters is the accessor of BackendSystem and not the record type of the
// same name. The call therefore yields the stored data and no temporary.
const UserCharacters& Viewer::userCharacters() {
    return UserCharacters();
}

bool Viewer::HasCharacter(std::string_view key) {
    return userCharacters().HasCharacter(key);
}

int Viewer::GetCharactersUnlocked() {
    return static_cast<int>(userCharacters().characters.size());
}

const Character& Viewer::GetSelected() {
    // Lives on after the call, as callers get a reference to it. It is const and shared by all
    // calls that find no selected character.
    static const Character none;
    return Selected() ? *Selected() : none;
}

int Viewer::GetSelectedCharacterMMR() {
    return Selected() ? Selected()->mmr : 1;
}

int Viewer::GetSelectedCharacterLevel() {
    return GetSelected().Level();
}

int Viewer::GetSelectedCharacterRank() {
    return GetSelected().rank;
}

int Viewer::GetSelectedCharacterUpgrades() {
    // An owned character with Level() 4 has 3 upgrades, and one with Level() 1 has 0. The 1 is
    // only for a character that is not owned.
    return Selected() ? Selected()->Level() - 1 : 1;
}

float Viewer::GetSelectedCharacterTotalWinRate() {
    return GetSelected().totalWinRate();
}

float Viewer::GetSelectedCharacterTotalOrbRushWinRate() {
    return GetSelected().orbRush.winRate();
}

float Viewer::GetSelectedCharacterTotalBattleRoyaleWinRate() {
    return GetSelected().battleRoyale.winRate();
}

int Viewer::GetCharacterTokensNeeded(std::string_view characterKey) {
    const Character* character = Upgradable(characterKey);
    // Covers both an unknown character and one at the top level, which has no next step to
    // measure.
    if (character == nullptr) {
        return 0;
    }
    const int step =
        GetIncrement(IncrementTables::expToLevel(), character->level + 1, kProgressionScalar);
    // Experience may run past the next threshold before the character is upgraded, hence the floor
    // at 0. If a level starts at 100 and the next step is 50, 120 experience leaves 30 to gather,
    // and 180 leaves 0.
    return std::max(0, step - GetCharacterTokens(characterKey));
}

int Viewer::GetSelectedCharacterTokensNeeded() {
    return GetCharacterTokensNeeded(userCharacters().selected);
}

int Viewer::GetCharacterTokens(std::string_view characterKey) {
    const Character* character = Upgradable(characterKey);
    // The threshold of the current level is taken off the lifetime experience: 120 with a level
    // that starts at 100 gives 20. At the top level the result is 0, however much experience there
    // is.
    return character ? character->exp - Threshold(character->level) : 0;
}

int Viewer::GetSelectedCharacterTokens() {
    return GetCharacterTokens(userCharacters().selected);
}

int Viewer::GetSelectedCharacterTokensGained() {
    return GetSelected().exp;
}

// Unlike GetCharacterTokens, this does not drop to 0 at the top level, and a character that is not
// owned is measured by the blank record's level.
int Viewer::GetSelectedCharacterTokensSpent() {
    return Threshold(GetSelected().level);
}

// Each character is tested against the full softCurrency. A count of 3 means that any one of the
// three can be paid for, not all of them together.
int Viewer::GetCharactersCanUpgradeCount(Ref<IncrementTable> expTable,
                                         Ref<IncrementTable> costTable, int softCurrency) {
    return GetCharacterCountWithCondition([&](const Character& character) {
        // Must come first: the checks after it ask the tables about the next level, which does not
        // exist at the highest index.
        return character.level < GetHighestIndex(expTable) &&
               GetRatio(expTable, character.level, character.exp, kProgressionScalar) > 1 &&
               softCurrency >= GetIncrement(costTable, character.level + 1, kProgressionScalar);
    });
}

int Viewer::GetTotalCharacterUpgrades() {
    return GetCharactersInfoSum([](const Character& character) { return character.Level() - 1; });
}

int Viewer::GetTotalGamesPlayed() {
    return Plus(GetTotalOrbRushGamePlayed(), GetTotalBattleRoyaleGamePlayed());
}

int Viewer::GetTotalGamesPlayed(std::string_view gameMode) {
    int total = 0;
    // Uses UserCharacters() directly because the const records from userCharacters() would not
    // bind to this reference.
    for (Character& character : UserCharacters().characters) {
        total = Plus(total, character.GetWinningPercentage(gameMode).played);
    }
    return total;
}

int Viewer::GetTotalOrbRushGamePlayed() {
    return TotalOf(&Character::orbRush).played;
}

int Viewer::GetTotalBattleRoyaleGamePlayed() {
    return TotalOf(&Character::battleRoyale).played;
}

int Viewer::GetTotalPayloadGamePlayed() {
    return TotalOf(&Character::payload).played;
}

int Viewer::GetTotalRpsModeGamePlayed() {
    return TotalOf(&Character::rpsMode).played;
}

int Viewer::GetTotalWins() {
    // std::function takes the member pointer as it is and applies it to each record.
    return GetCharactersInfoSum(&Character::totalWins);
}

int Viewer::GetTotalOrbRushWins() {
    return TotalOf(&Character::orbRush).wins;
}

int Viewer::GetTotalBattleRoyaleWins() {
    return TotalOf(&Character::battleRoyale).wins;
}

int Viewer::GetTotalRpsModeGameWins() {
    return TotalOf(&Character::rpsMode).wins;
}

float Viewer::GetTotalWinRate() {
    // Divides the sums instead of averaging the rates: 1 win in 1 game and 0 wins in 9 games give
    // 10, not 50. It relies on totalPlayed, since GetTotalGamesPlayed() leaves out some modes.
    return GetWinRate(GetTotalWins(), GetCharactersInfoSum(&Character::totalPlayed));
}

float Viewer::GetTotalOrbRushWinRate() {
    return TotalOf(&Character::orbRush).winRate();
}

float Viewer::GetTotalBattleRoyaleWinRate() {
    return TotalOf(&Character::battleRoyale).winRate();
}

float Viewer::GetWinRate(int wins, int played) {
    // Borrows the record's own formula, so loose numbers and stored records give the same rate.
    return WinningPercentage{.played = played, .wins = wins}.winRate();
}

int Viewer::GetCharacterCountRankOrHigher(int rank) {
    return GetCharacterCountWithCondition([rank](const Character& it) { return it.rank >= rank; });
}

int Viewer::GetCharacterCountLevelOrHigher(int level) {
    return GetCharacterCountWithCondition(
        [level](const Character& it) { return it.Level() >= level; });
}

// First means first in stored order, so the answer depends on how the characters are listed, not
// on who reached the rank first.
std::string Viewer::GetMaxRankedCharacter() {
    for (const Character& character : userCharacters().characters) {
        if (character.rank >= Character::MAX_RANK) {
            return character.key;
        }
    }
    return {};
}

bool Viewer::IsMaxRankedCharacter() {
    // Uses the same limit as GetMaxRankedCharacter, so the two agree on whether such a character
    // exists.
    return GetCharacterCountRankOrHigher(Character::MAX_RANK) > 0;
}

bool Viewer::IsAllCharactersMaxedExp() {
    // all_of is also true for an empty list, so a player without characters passes.
    return std::ranges::all_of(userCharacters().characters,
                               [](const Character& it) { return it.exp >= Character::MAX_EXP; });
}

int Viewer::GetCharactersInfoSum(const std::function<int(const Character&)>& reader) {
    int sum = 0;
    for (const Character& character : userCharacters().characters) {
        // `reader` runs once per character, in stored order, and the sum stops at the int limits
        // instead of wrapping.
        sum = Plus(sum, reader(character));
    }
    return sum;
}

int Viewer::GetCharacterCountWithCondition(const std::function<bool(const Character&)>& condition) {
    return static_cast<int>(std::ranges::count_if(userCharacters().characters, condition));
}
