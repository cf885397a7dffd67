#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/gacha_item.h"

namespace CollectReward {

/// How the coins of a reward were earned, for analytics.
struct CoinRewardType {
    bool isFree = false;
    std::string reason;
};

}  // namespace CollectReward

/// The page through which every reward reaches the player, and the cache.
class CollectRewardPage : public Component {
public:
    static constexpr const char* S_SCENE_NAME = "Collect Reward";

    /// Set before `Show` by a caller that has already put the items, or just the coins and gems
    /// among them, into the cache. The page clears both as it closes.
    static inline bool s_dontModifyUserValues = false;
    static inline bool s_dontModifyCurrencyTrigger = false;
    static inline CollectReward::CoinRewardType coinRewardType;

    /// What is being shown. A tier of 0 means no chest.
    static inline std::vector<GachaItem> items;
    static inline int s_chestTier = 0;
    static inline Callback<> onExit;

    static void Show(int chestTier, std::vector<GachaItem> rewardItems, Callback<> exitAction = {});
};
