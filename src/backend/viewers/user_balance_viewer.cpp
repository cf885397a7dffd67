/*
 * Finds the player's currency amounts by key; the coin and gem getters are lookups with a fixed
 * key.
 */
#include "backend/viewers/user_balance_viewer.h"

#include "engine/core/format.h"
#include "foundation/game_debug.h"
#include "foundation/helpers/string_extensions.h"

using Viewer = BackendSystem::UserBalanceViewer;

const std::vector<Currency>& Viewer::currencies() {
    return UserBalance().currencies;
}

// The first matching entry wins, so a second one with the same key would be ignored.
int Viewer::GetAmount(std::string_view key) {
    for (const Currency& currency : currencies()) {
        if (StringExtensions::IsSameKey(currency.key, key)) {
            return currency.amount;
        }
    }
    // The warning is what tells an unknown key from a currency whose balance is 0.
    GameDebug::LogWarning(Format("No such currency: {0}", key));
    return 0;
}

int Viewer::GetCoinCount() {
    return GetAmount(Currency::SOFT_CURRENCY);
}

int Viewer::GetGemCount() {
    return GetAmount(Currency::HARD_CURRENCY);
}
