#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_characters.h"

class IncrementTable;

/// Totals and level arithmetic over the player's characters. Rates run from 0 to 100.
class BackendSystem::UserCharactersViewer {
public:
    static const ::UserCharacters& userCharacters();
    static bool HasCharacter(std::string_view key);
    static int GetCharactersUnlocked();

    /// A new record when the selected character is not owned.
    static const Character& GetSelected();
    /// These four give 1 when the selected character is not owned.
    static int GetSelectedCharacterMMR();
    static int GetSelectedCharacterLevel();
    static int GetSelectedCharacterRank();
    static int GetSelectedCharacterUpgrades();
    static float GetSelectedCharacterTotalWinRate();
    static float GetSelectedCharacterTotalOrbRushWinRate();
    static float GetSelectedCharacterTotalBattleRoyaleWinRate();

    /// Experience still missing for the next level.
    static int GetCharacterTokensNeeded(std::string_view characterKey);
    static int GetSelectedCharacterTokensNeeded();
    /// Experience gathered since the current level was reached.
    static int GetCharacterTokens(std::string_view characterKey);
    static int GetSelectedCharacterTokens();
    static int GetSelectedCharacterTokensGained();
    /// The experience at which the current level was reached.
    static int GetSelectedCharacterTokensSpent();
    /// Counts those with more than enough experience whose upgrade the player can pay for.
    static int GetCharactersCanUpgradeCount(Ref<IncrementTable> expTable,
                                            Ref<IncrementTable> costTable, int softCurrency);
    static int GetTotalCharacterUpgrades();

    /// Orb Rush and Battle Royale only. A player with 0 counts as new.
    static int GetTotalGamesPlayed();
    /// 0 unless `gameMode` is exactly a mode's key.
    static int GetTotalGamesPlayed(std::string_view gameMode);
    static int GetTotalOrbRushGamePlayed();
    static int GetTotalBattleRoyaleGamePlayed();
    static int GetTotalPayloadGamePlayed();
    static int GetTotalRpsModeGamePlayed();
    static int GetTotalWins();
    static int GetTotalOrbRushWins();
    static int GetTotalBattleRoyaleWins();
    static int GetTotalRpsModeGameWins();
    static float GetTotalWinRate();
    static float GetTotalOrbRushWinRate();
    static float GetTotalBattleRoyaleWinRate();
    static float GetWinRate(int wins, int played);

    static int GetCharacterCountRankOrHigher(int rank);
    static int GetCharacterCountLevelOrHigher(int level);
    /// The key of the first character at the top rank; empty when there is none.
    static std::string GetMaxRankedCharacter();
    static bool IsMaxRankedCharacter();
    static bool IsAllCharactersMaxedExp();

    static int GetCharactersInfoSum(const std::function<int(const Character&)>& reader);
    static int GetCharacterCountWithCondition(
        const std::function<bool(const Character&)>& condition);
};
