#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_season.h"
#include "backend/tables/rewards.h"

/// The player's place in the current season. Indexes are positions in `seasonRewards`.
class BackendSystem::UserSeasonViewer {
public:
    /// A throw-away new record, with a warning, when the player has none for this season.
    static UserSeasonRecord& GetCurrentUserSeason();
    static int GetCurrentUserSeasonPoints();
    static const std::vector<BattlePassReward>& seasonRewards();

    static bool IsPremiumBattlePass();
    static int GetRepeatingCollected();
    static bool IsCollected(int index);
    static bool IsPremiumCollected(int index);

    /// Reached, but not collected.
    static bool GetIsUncollected(int index, bool isCollected);
    static bool GetFreeIsUncollected(int index);
    static bool GetIsPremiumUncollected(int index);
    /// The badge's count; premium rewards count only with the pass.
    static int GetUncollected();

    /// The index of the last reward reached, and 0 when none is.
    static int GetTier();
};
