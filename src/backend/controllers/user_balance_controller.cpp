/*
 * Changes the cached balance and tells listeners about it. Setting an amount is done by adjusting
 * by the difference, so the balance, the transaction totals and the event are served by one path.
 */
#include "backend/controllers/user_balance_controller.h"

#include "backend/backend_cache.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/core/format.h"
#include "foundation/game_debug.h"
#include "foundation/helpers/string_extensions.h"

using Controller = BackendSystem::UserBalanceController;

void Controller::AdjustGems(int adjustment) {
    AdjustBalance(Currency::HARD_CURRENCY, adjustment);
    Cache().transactionGroup.gems.Count(adjustment);
    // Read back after the change, so listeners get the new balance and not the adjustment.
    onGemAdjusted.Raise(UserBalanceViewer::GetGemCount());
}

void Controller::AdjustCoins(int adjustment) {
    AdjustBalance(Currency::SOFT_CURRENCY, adjustment);
    Cache().transactionGroup.coins.Count(adjustment);
    onCoinAdjusted.Raise(UserBalanceViewer::GetCoinCount());
}

void Controller::SetGems(int goal) {
    // With 30 gems and a goal of 50 this adjusts by 20; a goal of 10 adjusts by -20.
    AdjustGems(goal - UserBalanceViewer::GetGemCount());
}

void Controller::SetCoins(int goal) {
    AdjustCoins(goal - UserBalanceViewer::GetCoinCount());
}

void Controller::AdjustBalance(std::string_view key, int adjustment) {
    for (Currency& currency : UserBalance().currencies) {
        if (StringExtensions::IsSameKey(currency.key, key)) {
            currency.amount += adjustment;
            return;
        }
    }
    GameDebug::LogWarning(Format("Adding Key: {0}", key));
    UserBalance().currencies.push_back({std::string(key), adjustment});
}
