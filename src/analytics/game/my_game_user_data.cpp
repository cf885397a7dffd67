/*
 * Gathers a snapshot of the player's state as flat analytics properties. `Populate` asks five
 * helpers, one for each area of the game, and merges their results with the push setting and the
 * configuration text. The code here caches nothing, so the figures are as current as what the
 * backend viewers hold at the moment of the call. The property names are what reports are keyed
 * on, so renaming one splits its history.
 */
#include "analytics/game/my_game_user_data.h"

#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_milestones.h"
#include "backend/records/user_records.h"
#include "backend/social/friend.h"
#include "backend/split_tests/split_test.h"
#include "backend/split_tests/temp_ab_test_manager.h"
#include "backend/startup/mobile_notification.h"
#include "backend/tables/rewards.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "backend/viewers/transactions_viewer.h"
#include "backend/viewers/user_balance_viewer.h"
#include "backend/viewers/user_characters_viewer.h"
#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "backend/viewers/user_milestones_viewer.h"
#include "backend/viewers/user_quest_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/game_mode_keys.h"
#include "foundation/shop_popup_count.h"

namespace {

using Characters = BackendSystem::UserCharactersViewer;

// Totals over all characters, with "or" standing for Orb Rush and "br" for Battle Royale in the
// names.
Properties GamesPlayed() {
    return {
        {"total_games_played", Characters::GetTotalGamesPlayed()},
        {"total_or_games_played", Characters::GetTotalOrbRushGamePlayed()},
        {"total_br_games_played", Characters::GetTotalBattleRoyaleGamePlayed()},
        {"total_winrate", Characters::GetTotalWinRate()},
        {"total_or_winrate", Characters::GetTotalOrbRushWinRate()},
        {"total_br_winrate", Characters::GetTotalBattleRoyaleWinRate()},
    };
}

// Apart from the unlocked count and the constant `max_rank`, the values that name the current
// character follow the selection: when the player picks another character, the same properties
// describe that one from the next call on.
Properties Roster() {
    return {
        {"characters_unlocked", Characters::GetCharactersUnlocked()},
        {"current_character", BackendSystem::UserCharacters().selected},
        {"current_character_tokens_needed", Characters::GetSelectedCharacterTokensNeeded()},
        {"current_character_tokens", Characters::GetSelectedCharacterTokens()},
        {"total_tokens_gained_current_character", Characters::GetSelectedCharacterTokensGained()},
        {"total_tokens_spent_current_character", Characters::GetSelectedCharacterTokensSpent()},
        {"current_character_total_winrate", Characters::GetSelectedCharacterTotalWinRate()},
        {"current_character_total_or_winrate",
         Characters::GetSelectedCharacterTotalOrbRushWinRate()},
        {"current_character_total_br_winrate",
         Characters::GetSelectedCharacterTotalBattleRoyaleWinRate()},
        {"current_character_rank", Characters::GetSelectedCharacterRank()},
        {"current_character_upgrades", Characters::GetSelectedCharacterUpgrades()},
        {"max_ranked_character", Characters::IsMaxRankedCharacter()},
        {"max_rank", Character::MAX_RANK},
    };
}

Properties Economy() {
    // Gained and spent are taken from the same transaction group, so the two totals belong
    // together.
    const auto& coins = BackendSystem::TransactionsViewer::GetTransactionGroup().coins;
    return {
        {"current_coins", static_cast<double>(BackendSystem::UserBalanceViewer::GetCoinCount())},
        {"total_coins_gained", static_cast<double>(coins.gained)},
        {"total_coins_spent", static_cast<double>(coins.spent)},
        {"total_character_upgrades", Characters::GetTotalCharacterUpgrades()},
    };
}

Properties Tracks() {
    using Season = BackendSystem::UserSeasonViewer;
    // Both progress tracks report raw points and the tier reached. The battle pass tier is worked
    // out below from the same season points that are sent beside it, so the two agree.
    return {
        {"mmr", static_cast<float>(BackendSystem::GetUserMmr())},
        {"current_trophies", BackendSystem::UserMilestonesViewer::GetPoints()},
        {"current_trophy_road_tier", BackendSystem::GetUserMilestones().GetTier()},
        {"current_battle_pass_points", Season::GetCurrentUserSeasonPoints()},
        {"current_battle_pass_tier", MyGameUserData::current_battle_pass_tier()},
        {"battle_pass_premium", Season::IsPremiumBattlePass()},
        {"battle_pass_season", BackendSystem::GameSeason().currentId},
    };
}

Properties Activity() {
    using Missions = BackendSystem::UserGameModeProgressionViewer;
    using Quests = BackendSystem::UserQuestViewer;
    return {
        {"multiplayerPlayed", BackendSystem::UserRecords().multiplayerPlayed},
        {"friends", static_cast<int>(BackendSystem::GetFriends().size())},
        {"total_orbRush_progression_completed", Missions::GetIndex(GameMode::ORB_RUSH)},
        {"total_battleRoyale_progression_completed", Missions::GetIndex(GameMode::BATTLE_ROYALE)},
        {"total_daily_quests_complete", Quests::GetDailyCompletedCount()},
        {"total_weekly_quests_complete", Quests::GetWeeklyCompletedCount()},
        {"total_special_quests_complete", Quests::GetSpecialCompletedCount()},
        {"weekend_event", BackendSystem::DateAndTimeViewer::GetIsWeekend()},
    };
}

}  // namespace

void MyGameUserData::InitializeUserData() {
    // There is nothing to prepare, because `Populate` reads its values afresh each time.
    Log::Info("InitializeUserData()");
}

void MyGameUserData::Populate(Properties& properties) const {
    properties.Add("push_notification", push_enabled());
    properties.Add("config", config());
    // The braces build all five groups before the first is merged, and the temporaries live until
    // the loop ends, so holding them by reference is sound. The groups share one flat set of names
    // with the two properties above, so a new name must not repeat one from another group.
    for (const Properties& group : {GamesPlayed(), Roster(), Economy(), Tracks(), Activity()}) {
        properties.AddAll(group);
    }
}

std::string MyGameUserData::ToString() const {
    // Shows the push setting alone, as `Populate` would have to query the backend for the rest.
    return Format("[MyCustomUserData]\npush_enabled:{0}\n", push_enabled());
}

bool MyGameUserData::push_enabled() {
    return MobileNotification::isEnabled;
}

std::string MyGameUserData::config() {
    // Packs three settings into a single text property, one "name:value" per line, each line ended
    // by a newline. Whoever reads the property has to split it, so the names and their order are
    // part of the format.
    return Format("OfferPopupGamesPlayedCount:{0}\nsingle_player_only:{1}\nfirst_game_mode:{2}\n",
                  ShopPopupCount::GetGoalValue(), TempABTestManager::IsSinglePlayerOnly(),
                  first_game_mode());
}

std::string MyGameUserData::first_game_mode() {
    return SplitTest::GetValue(SplitTest::FIRST_GAME_MODE, GameModeKeys::ORB_RUSH);
}

// Gives the zero-based index of the last reward whose points have been reached. The loop stops at
// the first reward out of reach, so the list must be in ascending order of points. With needs of
// 0, 100 and 250 and 120 points, two rewards are counted and the result is 1; at exactly 100
// points it is 1 as well.
int MyGameUserData::current_battle_pass_tier() {
    const int points = BackendSystem::UserSeasonViewer::GetCurrentUserSeasonPoints();
    int reached = 0;
    for (const BattlePassReward& reward : BackendSystem::UserSeasonViewer::seasonRewards()) {
        if (RewardExtensions::GetPointsNeededScaled(reward) > points) {
            break;
        }
        ++reached;
    }
    // With no reward reached, or an empty list, the subtraction would give -1, so it is held at 0.
    // Tier 0 thus stands both for none and for the first reward.
    return std::max(reached - 1, 0);
}
