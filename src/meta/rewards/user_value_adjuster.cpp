/*
 * Applies rewards to the cached user data, one item at a time: AdjustBackend hands each item to
 * TryAdjustBackend, which picks the call by the item's type. Coins and gems go through methods of
 * their own, because dontModifyCurrency can switch them off while characters, modes, skins and
 * emotes are still applied.
 */
#include "meta/rewards/user_value_adjuster.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/controllers/user_balance_controller.h"
#include "backend/controllers/user_characters_controller.h"
#include "backend/controllers/user_game_modes_controller.h"
#include "engine/core/log.h"

namespace CollectReward {

void UserValueAdjuster::AdjustBackend(const std::vector<GachaItem>& items) const {
    for (const GachaItem& item : items) {
        // Each item gets a guard of its own, so one that fails does not keep the later ones from
        // being applied.
        Guard([&] { TryAdjustBackend(item); });
    }
}

void UserValueAdjuster::TryAdjustBackend(const GachaItem& item) const {
    switch (item.type) {
        case GachaItemType::Unlock:
            return BackendSystem::AddCharacter(item.character);
        case GachaItemType::Shards:
            return BackendSystem::UserCharactersController::AddExp(item.character, item.amount);
        case GachaItemType::Coins:
            return AdjustSoftCurrency(item);
        case GachaItemType::GameMode:
            return BackendSystem::UserGameModesController::AddGameMode(item.gameMode);
        case GachaItemType::Skin:
            return BackendSystem::AddUserSkinOwn(item.value);
        case GachaItemType::Gems:
            return AdjustHardCurrency(item);
        case GachaItemType::Emote:
            return BackendSystem::AddUserEmotesOwn(item.value);
        case GachaItemType::NONE:
            return Log::Warning("Cannot apply a reward item of unknown type");
    }
}

void UserValueAdjuster::AdjustSoftCurrency(const GachaItem& item) const {
    // Returning here skips the tracking too: when the flag is set, these coins are neither added
    // nor reported.
    if (dontModifyCurrency) {
        return;
    }
    BackendSystem::UserBalanceController::AdjustCoins(item.amount);
    MyGameAnalyticsTrackerResource::tracker().Track_CURRENCY_SOFT_GAINED(
        {.value = item.amount,
         .type = "coins",
         .isFree = coinRewardType.isFree,
         .reason = coinRewardType.reason});
}

void UserValueAdjuster::AdjustHardCurrency(const GachaItem& item) const {
    if (!dontModifyCurrency) {
        BackendSystem::UserBalanceController::AdjustGems(item.amount);
    }
}

}  // namespace CollectReward
