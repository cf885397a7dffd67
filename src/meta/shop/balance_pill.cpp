/*
 * Guards the way from a balance pill to the shop, and runs the balance cheat under the loading
 * overlay.
 */
#include "meta/shop/balance_pill.h"

#include "backend/loading/loading_overlay.h"
#include "engine/core/format.h"
#include "engine/ui/controls.h"

namespace BalancePill {

void Open(const Component& pill, void (*open)()) {
    // A pill without a Button opens too; one whose button is switched off does nothing.
    if (const Ref<Button> button = pill.Get<Button>(); !button || button->IsInteractable()) {
        open();
    }
}

void GrantCheat(Transact transact, int amount, const std::string& description) {
    const auto grant = [transact, amount, description = Format(description, amount)] {
        const Callback<> close{Owner::App(), &LoadingOverlay::Close};
        transact(amount, description, close, close);
    };
    LoadingOverlay::ShowScene({Owner::App(), grant});
}

}  // namespace BalancePill
