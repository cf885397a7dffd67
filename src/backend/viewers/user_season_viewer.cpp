/*
 * Works out which season rewards the player has reached and collected. Everything about the player
 * comes from GetCurrentUserSeason, which matches the record's id with the current season, while
 * the rewards come from the season table. Free and premium rewards share one index and one
 * threshold but have separate collected lists.
 */
#include "backend/viewers/user_season_viewer.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"

using Viewer = BackendSystem::UserSeasonViewer;

namespace {

// An index outside the rewards counts as not reached, so callers need no bounds check of their
// own.
bool IsReached(int index) {
    const std::vector<BattlePassReward>& rewards = Viewer::seasonRewards();
    return index >= 0 && index < std::ssize(rewards) &&
           Viewer::GetCurrentUserSeasonPoints() >=
               RewardExtensions::GetPointsNeededScaled(rewards[index]);
}

}  // namespace

UserSeasonRecord& Viewer::GetCurrentUserSeason() {
    const int currentId = GameSeason().currentId;
    std::vector<UserSeasonRecord>& seasons = UserSeason().seasons;
    const auto found = std::ranges::find(seasons, currentId, &UserSeasonRecord::id);
    if (found != seasons.end()) {
        return *found;
    }
    Log::Warning(Format("No season record mathcing currentSeasonId: {0}", currentId));
    // Shared by all misses and cleared on each one, so anything written to it is lost at the next
    // miss.
    static UserSeasonRecord throwAway;
    return throwAway = {};
}

int Viewer::GetCurrentUserSeasonPoints() {
    return GetCurrentUserSeason().points;
}

const std::vector<BattlePassReward>& Viewer::seasonRewards() {
    return GameSeason().GetCurrenSeasonRewards();
}

bool Viewer::IsPremiumBattlePass() {
    return GetCurrentUserSeason().isPremium;
}

int Viewer::GetRepeatingCollected() {
    return GetCurrentUserSeason().repeatingCollected;
}

bool Viewer::IsCollected(int index) {
    return std::ranges::count(GetCurrentUserSeason().collected, index) > 0;
}

bool Viewer::IsPremiumCollected(int index) {
    return std::ranges::count(GetCurrentUserSeason().premiumCollected, index) > 0;
}

bool Viewer::GetIsUncollected(int index, bool isCollected) {
    return !isCollected && IsReached(index);
}

bool Viewer::GetFreeIsUncollected(int index) {
    return GetIsUncollected(index, IsCollected(index));
}

bool Viewer::GetIsPremiumUncollected(int index) {
    return GetIsUncollected(index, IsPremiumCollected(index));
}

int Viewer::GetUncollected() {
    int count = 0;
    for (int i = 0; i < std::ssize(seasonRewards()); ++i) {
        count += GetFreeIsUncollected(i) ? 1 : 0;
        // One index can count twice: with two rewards reached and nothing collected the result is
        // 4 with the pass and 2 without.
        count += IsPremiumBattlePass() && GetIsPremiumUncollected(i) ? 1 : 0;
    }
    return count;
}

int Viewer::GetTier() {
    int tier = 0;
    for (int i = 0; i < std::ssize(seasonRewards()); ++i) {
        // Keeps the highest index reached: thresholds of 100, 200 and 300 with 250 points give 1.
        // A result of 0 can mean that the first reward is reached or that none is.
        tier = IsReached(i) ? i : tier;
    }
    return tier;
}
