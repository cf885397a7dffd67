/*
 * Sells the season's premium pass as one cloud group that holds the granting batch and the gem
 * charge. Online, the local season and balance change only once the group has succeeded. Offline,
 * both change at once and nothing is sent.
 */
#include "backend/controllers/user_balance_controller.h"
#include "backend/controllers/user_season_controller.h"
#include "backend/records/user_balance.h"
#include "backend/tables/rewards.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "services/cloud/gamer.h"

void BackendSystem::BuyPremiumPass(Callback<> onBought, BackendFailure onRefused) {
    const ::GameSeason& table = GameSeason();
    if (!IsLoggedIn()) {
        UserSeasonController::BecomePremium();
        UserBalanceController::AdjustGems(-table.premiumCost);
        onBought();
        return;
    }
    // The pass and its price are stored together, so that neither can be had without the other.
    CloudGroup purchase;
    // The order matters: the batch is request 0 and the payment request 1, which is the index that
    // `mirror` reads the balance from.
    purchase.RunBatch("SeasonPass_BuyPremium", Bundle());
    purchase.PostTransaction(Bundle::Of({{Currency::HARD_CURRENCY, -table.premiumCost}}),
                             Format("Buy premium for season pass {0}", table.currentId));
    const auto mirror = [onBought](const Bundle& answers) {
        UserSeasonController::BecomePremium();
        const Bundle& balance = CloudGroup::AnswerOf(answers, 1)["Balance"];
        // The ledger's totals replace the local ones, so the price must not be subtracted here as
        // well.
        UserBalanceController::SetGems(balance[Currency::HARD_CURRENCY].AsInt());
        UserBalanceController::SetCoins(balance[Currency::SOFT_CURRENCY].AsInt());
        onBought();
    };
    const auto refuse = [onRefused](const CloudError& error) {
        // Nothing has been mirrored by this point, so a refusal has nothing to undo.
        Log::Warning("Could not buy the premium pass: " + error.WithInformation());
        onRefused(error);
    };
    gamer()->SendGroup(purchase, mirror, refuse);
}
