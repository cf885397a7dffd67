#include "meta/shop/gem_counter.h"

#include "backend/controllers/user_balance_controller.h"
#include "backend/loading/loading_overlay.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/content/register.h"
#include "engine/ui/label.h"
#include "foundation/widgets/pointer_widgets.h"
#include "meta/shop/controller.h"

REGISTER(GemCounter, &GemCounter::GoToShop)

void GemCounter::OnEnable() {
    if (cheatClickObj) {
        cheatClickObj->DestroyComponent();
    }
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
    // A page that is waiting for the backend switches its buttons off, and must not be left.
    if (const Ref<Button> button = Get<Button>(); !button || button->IsInteractable()) {
        GoToShop();
    }
}

void GemCounter::GoToShop() {
    TumboFray::Shop::Controller::GoToShopGem();
}

void GemCounter::Cheat() {
    const auto grant = [gems = cheatAmount] {
        const Callback<> close{Owner::App(), &LoadingOverlay::Close};
        BackendSystem::TransactGems(gems, Format("Cheat: Give {0} Gems", gems), close, close);
    };
    LoadingOverlay::ShowScene({Owner::App(), grant});
}
