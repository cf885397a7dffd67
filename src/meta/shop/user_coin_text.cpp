/*
 * Keeps coin counters showing the cached balance: enabling a counter subscribes it to coin changes
 * and fills it in at once, disabling unsubscribes it, and Refresh rereads the balance into every
 * counter it finds. Clicks and the cheat are handed on to BalancePill.
 */
#include "meta/shop/user_coin_text.h"

#include "backend/controllers/user_balance_controller.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/content/register.h"
#include "engine/ui/label.h"
#include "foundation/widgets/pointer_widgets.h"
#include "meta/shop/balance_pill.h"
#include "meta/shop/controller.h"

REGISTER(UserCoinText)

void UserCoinText::Refresh() {
    // A popup's counter takes the claim with it as it closes, and leaves the page's behind.
    for (const Ref<UserCoinText>& counter : FindAll<UserCoinText>()) {
        counter->SetValue(BackendSystem::UserBalanceViewer::GetCoinCount());
    }
}

void UserCoinText::OnEnable() {
    if (cheatClickObj) {
        cheatClickObj->DestroyComponent();
    }
    BackendSystem::UserBalanceController::onCoinAdjusted.Add(this, &UserCoinText::SetValue);
    SetValue(BackendSystem::UserBalanceViewer::GetCoinCount());
}

void UserCoinText::OnDisable() {
    // Undoes the Add of OnEnable with the same object and method, so the subscription lasts only
    // while the counter is enabled.
    BackendSystem::UserBalanceController::onCoinAdjusted.Remove(this, &UserCoinText::SetValue);
}

void UserCoinText::SetValue(int value) {
    ui->SetText(std::to_string(value));
}

void UserCoinText::OnPointerClick(const PointerEvent&) {
    BalancePill::Open(*this, &TumboFray::Shop::Controller::GoToShopCoin);
}

void UserCoinText::Cheat() {
    BalancePill::GrantCheat(&BackendSystem::TransactCoins, cheatAmount, "Cheat: Give {0} Coins");
}
