/*
 * Switches the emote panel's pages on and off and handles the purchase of a locked slot. Offer
 * stores the slot and its price for the later tap on the unlock button, so it has to be called
 * before the page is shown.
 */
#include "meta/emotes/emote_pages.h"

#include "backend/controllers/user_balance_controller.h"
#include "backend/loading/retry_or_restart.h"
#include "backend/records/user_emotes.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/content/register.h"
#include "engine/core/enum_names.h"
#include "foundation/widgets/message_boxes.h"
#include "foundation/widgets/null_safe.h"

REGISTER(EmoteSelectPage)
REGISTER(EmoteUnlockSlotPage)

void EmotePage::SetShown(bool isShown) {
    // Transparency alone would leave the hidden page clickable, so its clicks are switched off
    // along with it.
    CanvasGroupExtensions::NullSafeSetClickable(canvasGroup, isShown);
    canvasGroup->alpha = isShown ? 1 : 0;
}

void EmoteUnlockSlotPage::OnCreate() {
    unlockButton->OnClick.Add(this, &EmoteUnlockSlotPage::Unlock);
}

void EmoteUnlockSlotPage::Offer(SelectedSlotType slotType, int slotIndex, int gems) {
    type = slotType;
    index = slotIndex;
    price = gems;
    text->SetFormatted(price);
}

void EmoteUnlockSlotPage::Unlock() {
    // A balance equal to the price is enough: 50 gems buy a slot that costs 50.
    if (BackendSystem::UserBalanceViewer::GetGemCount() < price) {
        AlertMessageBox::ShowScene("Insufficient Gems");
        return;
    }
    if (type == SelectedSlotType::Auto) {
        BackendSystem::UnlockAutoEmoteSlot(index);
    } else {
        BackendSystem::UnlockActiveEmoteSlot(index);
    }

    // The request is a copy, so a later Offer cannot change what is sent or charged.
    const UnlockEmoteSlotRequest request{std::string(EnumName(type)), index, price};
    const Callback<> announce{this, [this] { onUnlock.Raise(); }};
    const auto pay = [request, announce] {
        BackendSystem::UserBalanceController::AdjustGems(-request.price);
        announce();
    };
    // The app owns the payment, so it does not depend on this page staying open; the announcement
    // belongs to the page.
    RetryOrRestart(std::bind_front(BackendSystem::UnlockEmoteSlot, request),
                   "Failed to Unlock Slot!", {Owner::App(), pay});
}
