/*
 * Fetches the gamer's balance and transaction history from the cloud and mirrors them in the
 * cache. The cache is updated before the caller's callback runs, so the callback can already read
 * the new values. With nobody logged in, the callback gets a default Bundle at once and the cache
 * stays as it was. A failure is logged, then handed to the caller, and changes nothing in the
 * cache.
 */
#include "backend/controllers/transactions_controller.h"

#include "backend/backend_cache.h"
#include "foundation/game_debug.h"
#include "services/cloud/gamer.h"

using Controller = BackendSystem::TransactionsController;

namespace {

constexpr int kWholeHistory = 0;

// Replaces the whole list, so a currency other than these two does not outlast a load.
void LoadUserBalance(const Bundle& balance) {
    BackendSystem::UserBalance().currencies = {
        {Currency::SOFT_CURRENCY, balance[Currency::SOFT_CURRENCY].AsInt()},
        {Currency::HARD_CURRENCY, balance[Currency::HARD_CURRENCY].AsInt()},
    };
}

// Starts from fresh totals, so that reading the same history twice does not count it twice.
BackendSystem::TransactionGroup TotalsOf(const Bundle& history) {
    BackendSystem::TransactionGroup totals;
    for (const Bundle& transaction : history.AsList()) {
        totals.coins.Count(transaction["TxData"][Currency::SOFT_CURRENCY].AsInt());
        totals.gems.Count(transaction["TxData"][Currency::HARD_CURRENCY].AsInt());
    }
    return totals;
}

}  // namespace

void Controller::GetBalance(BackendAnswer onComplete, BackendFailure onError) {
    if (!IsLoggedIn()) {
        onComplete(Bundle());
        return;
    }
    gamer()->GetBalance(
        [onComplete](const Bundle& balance) {
            LoadUserBalance(balance);
            onComplete(balance);
        },
        [onError](const CloudError& error) {
            GameDebug::LogError("Could not get balance: " + error.WithInformation());
            onError(error);
        });
}

void Controller::ListTransactions(BackendAnswer onComplete, BackendFailure onError) {
    if (!IsLoggedIn()) {
        onComplete(Bundle());
        return;
    }
    gamer()->GetHistory(
        kWholeHistory, 0,
        [onComplete](const Bundle& page) {
            GameDebug::Log("List of transactions: " + page.ToJson());
            Cache().transactionGroup = TotalsOf(page["history"]);
            onComplete(page);
        },
        [onError](const CloudError& error) {
            GameDebug::LogError("Could not list transactions: " + error.WithInformation());
            onError(error);
        });
}
