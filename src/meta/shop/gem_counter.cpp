/*
 * Keeps the gem label in step with the balance while enabled, and routes clicks to the shop's gem
 * packs. A click goes through BalancePill::Open, which holds it back while the pill's button is
 * off; GoToShop goes there directly.
 */
#include "meta/shop/gem_counter.h"

#include "backend/controllers/user_balance_controller.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/content/register.h"
#include "engine/ui/label.h"
#include "foundation/widgets/pointer_widgets.h"
#include "meta/shop/balance_pill.h"
#include "meta/shop/controller.h"

REGISTER(GemCounter, &GemCounter::GoToShop)

void GemCounter::OnEnable() {
    if (cheatClickObj) {
        cheatClickObj->DestroyComponent();
    }
    // The event reports later changes, so the current balance has to be read here first.
    Show(BackendSystem::UserBalanceViewer::GetGemCount());
    BackendSystem::UserBalanceController::onGemAdjusted.Add(this, &GemCounter::Show);
}

void GemCounter::OnDisable() {
    BackendSystem::UserBalanceController::onGemAdjusted.Remove(this, &GemCounter::Show);
}

void GemCounter::Show(int gems) {
    text->SetText(std::to_string(gems));
}

void GemCounter::OnPointerClick(const PointerEvent&) {
    BalancePill::Open(*this, &TumboFray::Shop::Controller::GoToShopGem);
}

void GemCounter::GoToShop() {
    TumboFray::Shop::Controller::GoToShopGem();
}

void GemCounter::Cheat() {
    BalancePill::GrantCheat(&BackendSystem::TransactGems, cheatAmount, "Cheat: Give {0} Gems");
}
