/*
 * Applies currency changes to the cloud ledger and mirrors the resulting balance in the local one.
 * TransactGems and TransactCoins pass through TransactSingleCurrency to MakeTranscation, which
 * tries once and reports a failure to its caller. PostUntilStored and StoreUntilStored send again
 * after each failure instead, so their callers hear only of success. Without a login, amounts are
 * applied locally at once and the call counts as successful.
 */
#include "backend/controllers/user_balance_controller.h"
#include "engine/core/log.h"
#include "foundation/game_debug.h"
#include "services/cloud/gamer.h"

namespace {

constexpr const char* kCoin = Currency::SOFT_CURRENCY;
constexpr const char* kGem = Currency::HARD_CURRENCY;

}  // namespace

void BackendSystem::MakeTranscation(const Bundle& transaction, const std::string& description,
                                    BackendAnswer onComplete, BackendFailure onError) {
    if (!IsLoggedIn()) {
        Log::Warning(transaction.ToJson());
        // Offline the amounts are changes to add, while the ledger's answer below carries totals,
        // hence Adjust here and Set there.
        UserBalanceController::AdjustGems(transaction[kGem].AsInt());
        UserBalanceController::AdjustCoins(transaction[kCoin].AsInt());
        onComplete(Bundle());
        return;
    }
    gamer()->PostTransaction(
        transaction, description,
        [onComplete](const Bundle& result) {
            // The local balance is updated before onComplete runs, so the caller already sees the
            // new totals.
            UserBalanceController::SetGems(result["Balance"][kGem].AsInt());
            UserBalanceController::SetCoins(result["Balance"][kCoin].AsInt());
            onComplete(result);
        },
        [onError](const CloudError& error) {
            GameDebug::LogError("Failed post transaction: " + error.WithInformation());
            onError(error);
        });
}

void BackendSystem::TransactSingleCurrency(const std::string& key, int amount,
                                           const std::string& description, Callback<> onComplete,
                                           Callback<> onError) {
    // The adapters drop the answer and the error, so callers of this form learn only whether the
    // post succeeded.
    MakeTranscation(Bundle::Of({{key, amount}}), description,
                    {Owner::App(), [onComplete](const Bundle&) { onComplete(); }},
                    {Owner::App(), [onError](const CloudError&) { onError(); }});
}

void BackendSystem::TransactGems(int amount, const std::string& description, Callback<> onComplete,
                                 Callback<> onError) {
    TransactSingleCurrency(kGem, amount, description, std::move(onComplete), std::move(onError));
}

void BackendSystem::TransactCoins(int amount, const std::string& description, Callback<> onComplete,
                                  Callback<> onError) {
    TransactSingleCurrency(kCoin, amount, description, std::move(onComplete), std::move(onError));
}

void BackendSystem::StoreUntilStored(const CloudGroup& group, Callback<> onStored) {
    if (!IsLoggedIn()) {
        for (const Bundle& request : group.Requests().AsList()) {
            // Offline only the ledger posts of a group take effect; its other requests are passed
            // over.
            if (request["operation"] == "ledger.post") {
                const Bundle& amounts = request["arguments"]["amounts"];
                UserBalanceController::AdjustGems(amounts[kGem].AsInt());
                UserBalanceController::AdjustCoins(amounts[kCoin].AsInt());
            }
        }
        onStored();
        return;
    }
    const auto stored = [onStored](const Bundle& answer) {
        // The last balance that the group answers is the one after all of it.
        for (const Bundle& each : answer["answers"].AsList()) {
            // Answers without a balance belong to other requests and must not touch the totals. If
            // two posts answer 100 and then 80 gems, 80 remains.
            if (each.Has("Balance")) {
                UserBalanceController::SetGems(each["Balance"][kGem].AsInt());
                UserBalanceController::SetCoins(each["Balance"][kCoin].AsInt());
            }
        }
        onStored();
    };
    // The handler holds its own copies of the group and the callback, because it runs after this
    // function has returned. Starting over from the top also tests the login again, so a player
    // logged out by then gets the offline treatment.
    const auto retry = [group, onStored](const CloudError& error) {
        GameDebug::LogError("Failed to store, trying again: " + error.WithInformation());
        StoreUntilStored(group, onStored);
    };
    gamer()->SendGroup(group, stored, retry);
}

void BackendSystem::PostUntilStored(const std::string& currency, int amount,
                                    const std::string& description, Callback<> onStored) {
    // Everything is captured by value, since a retry can come long after the caller's arguments
    // are gone.
    const auto retry = [=] { PostUntilStored(currency, amount, description, onStored); };
    TransactSingleCurrency(currency, amount, description, onStored, {Owner::App(), retry});
}
