#include "meta/rewards/collect_reward_page.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/loading/scene_manager_helper.h"

void CollectRewardPage::Show(int chestTier, std::vector<GachaItem> rewardItems,
                             Callback<> exitAction) {
    s_chestTier = chestTier;
    items = std::move(rewardItems);
    onExit = std::move(exitAction);
    for (const GachaItem& item : items) {
        if (item.type == GachaItemType::Unlock) {
            MyGameAnalyticsTrackerResource::myGameAnalyticsTracker()->Track_CHARACTER_NEW_UNLOCKED(
                item.character);
        }
    }
    SceneManagerHelper::TryLoadSceneAdditive(S_SCENE_NAME);
}
