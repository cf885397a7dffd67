/*
 * Draws one shop item and takes it through its purchase. Init stores what it draws, because a
 * press passes the same values on to the confirm box. PurchasePressed opens either that box or the
 * one for a missing currency; the confirm box calls PurchaseConfirmed, which sends the purchase
 * under the loading overlay. The answer closes the overlay, updates the box and the coin display,
 * and reaches the cell last.
 */
#include "meta/shop/shop_item_controller.h"

#include "backend/backend_system.h"
#include "backend/loading/loading_overlay.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/character_huds.h"
#include "foundation/widgets/message_boxes.h"
#include "meta/rewards/collect_reward_page.h"
#include "meta/shop/loot_box_info.h"
#include "meta/shop/purchase_message_boxes.h"
#include "meta/shop/user_coin_text.h"
#include "services/cloud/cloud_error.h"

namespace TumboFray::Shop {

REGISTER(ShopItemController)

namespace {

/// Within this squared distance of white, a background counts as white.
constexpr float kWhiteTolerance = 1e-10F;

// Alpha counts too, so a half-transparent white is not white. The tolerance only absorbs rounding:
// one step of 1/255 in a single channel already gives about 1.5e-5, far above it.
bool IsWhite(Color color) {
    const float dr = color.r - 1;
    const float dg = color.g - 1;
    const float db = color.b - 1;
    const float da = color.a - 1;
    return dr * dr + dg * dg + db * db + da * da < kWhiteTolerance;
}

}  // namespace

int ShopItemController::TierOf(std::string_view key, std::string_view valueType) {
    // The key goes before the value type, and either must match a whole entry: ChestT2 gives 2,
    // but a longer text that merely contains it gives 0.
    for (const std::string_view text : {key, valueType}) {
        if (const auto found = keyToTier.find(text); found != keyToTier.end()) {
            return found->second;
        }
    }
    return 0;
}

void ShopItemController::Init(const std::string& key, Ref<Sprite> newImage, Ref<Sprite> newBg,
                              const std::string& newCostType, const std::string& costValueString,
                              const std::string& itemNameString, const std::string& valueType,
                              Color newBgColor, const std::optional<GachaItem>& gi,
                              Ref<PurchaseConfirmMessageBox> confirmBox,
                              Ref<PurchaseInsufficientMessageBox> insufficientBox) {
    confirmMessageBox = confirmBox;
    insufficientMessageBox = insufficientBox;
    gachaItem = gi;
    itemKey = key;
    costType = newCostType;
    imageSprite = newImage;
    bgSprite = newBg;
    bgColor = newBgColor;
    nameText = itemNameString;

    image->sprite = imageSprite;
    background->sprite = bgSprite;
    background->color = bgColor;
    itemName->SetText(itemNameString);
    if (starburstObj) {
        starburstObj->SetActive(!IsWhite(bgColor));
    }
    cost = costValueString;
    costValue->SetText(costType == "Free" ? "FREE"
                                          : Format("{0} <sprite name={1}>", cost, costType));
    // Hidden on each Init, since a cell can be filled again with another item. SetUpgradeValues
    // shows them for items that add experience, so it has to be called afterwards.
    if (xpHUD) {
        xpHUD->GetEntity()->SetActive(false);
    }
    if (xp) {
        xp->GetEntity()->SetActive(false);
    }
    // Comes after the price is written, because an item already bought replaces it with
    // "Purchased".
    if (normalPurchaseBtn) {
        SetHasPurchased();
    }
    // Runs after SetHasPurchased, yet doesn't undo it: this Init can only hide the button, so it
    // stays hidden on a purchased chest.
    if (_showLootBoxInfoButton) {
        _showLootBoxInfoButton->Init(TierOf(key, valueType));
    }
    if (hlg) {
        StartRoutine(ForceRebuildLayout());
    }
}

void ShopItemController::SetUpgradeValues(float expRatio, const std::string& exp, int upgrade) {
    if (xpHUD) {
        // The bar stops at full: a ratio of 1.4 is drawn as 1, while the text still gives the real
        // numbers.
        xpHUD->Refresh(std::min(expRatio, 1.0F), exp, false);
        xpHUD->GetEntity()->SetActive(true);
    }
    if (xp) {
        xp->SetFormatted(upgrade);
        xp->GetEntity()->SetActive(true);
    }
}

// Needs normalPurchaseBtn, which Init checks before it calls this. Runs on Init and again after a
// purchase, so it asks the backend anew each time.
void ShopItemController::SetHasPurchased() {
    // Without this, the second run would add the handler again and one press would count twice.
    normalPurchaseBtn->OnClick.Clear();
    normalPurchaseBtn->OnClick.Add(this, &ShopItemController::PurchasePressed);
    const bool isPurchased = BackendSystem::GetHasPurchased(itemKey);
    if (isPurchasedObj) {
        isPurchasedObj->SetActive(isPurchased);
    }
    if (isPurchased) {
        if (_showLootBoxInfoButton) {
            _showLootBoxInfoButton->GetEntity()->SetActive(false);
        }
        normalPurchaseBtn->interactable = false;
        costValue->SetText("Purchased");
    }
}

Routine ShopItemController::ForceRebuildLayout() {
    constexpr float kDelay = 0.1F;
    // Rebuilds a little after Init and not within it. The spacing is changed first, and the added
    // unit stays.
    co_await Seconds(kDelay);
    hlg->spacing.x += 1;
    hlg->Rebuild();
}

void ShopItemController::PlaySound() {
    if (sfxSO) {
        sfxSO->PlaySound();
    }
}

void ShopItemController::PurchasePressed() {
    PlaySound();
    // With too little of the currency the press ends here, and the confirm box never opens.
    if (!BackendSystem::HasSufficientResources(itemKey)) {
        insufficientMessageBox->InitInsufficientSpriteString(costType);
        insufficientMessageBox->Show();
        return;
    }
    confirmMessageBox->InitShopItem(itemKey, imageSprite, bgSprite, costType, cost, nameText,
                                    bgColor, gachaItem,
                                    {this, &ShopItemController::PurchaseConfirmed});
}

void ShopItemController::PurchaseConfirmed() {
    // What was paid for reaches the player even if the shop is gone by the time the answer comes:
    // only the cell's own redraw depends on the cell.
    const std::string key = itemKey;
    // Copied out of the cell, as the lambdas below capture no pointer to it and may run after it
    // is gone.
    const std::optional<GachaItem> item = gachaItem;
    const bool isFree = costType == "Free";
    // These two are bound to the cell, unlike the request itself, which belongs to the
    // application.
    const Callback<> redraw{this, &ShopItemController::OnPurchaseComplete};
    const Callback<const CloudError&> fail{this, &ShopItemController::OnPurchaseFailed};
    const Ref<PurchaseConfirmMessageBox> box = confirmMessageBox;
    const auto succeed = [key, item, isFree, redraw, box](const Bundle&) {
        LoadingOverlay::Close();
        // The box may be gone by the time the answer arrives. If it is there, this closes it and
        // makes its button usable for the next item.
        if (box) {
            box->OnPurchaseComplete();
        }
        if (item) {
            // Set before Show, so that the page opens with the reason for this reward in place.
            CollectRewardPage::coinRewardType = {.isFree = isFree,
                                                 .reason = "Purchased Shop Item: " + key};
            CollectRewardPage::Show(0, {*item});
        }
        redraw();
        RefreshAllScreens();
    };
    const auto failed = [box, fail](const CloudError& error) {
        LoadingOverlay::Close();
        // Nothing was charged, but the balance may have been read anew meanwhile.
        RefreshAllScreens();
        // The box stays open and its button works again, so the player can retry at once.
        if (box) {
            box->normalBtn->interactable = true;
        }
        fail(error);
    };
    // The request starts from the overlay's callback, after this method may have returned, so the
    // key and both handlers are captured by value.
    LoadingOverlay::ShowScene(
        {Owner::App(), [key, succeed, failed] {
             BackendSystem::PurchaseFromShop(key, {Owner::App(), succeed}, {Owner::App(), failed});
         }});
}

// Draws the cell again from the backend's purchase state, so an item that can be bought again
// keeps its price and button.
void ShopItemController::OnPurchaseComplete() {
    SetHasPurchased();
}

void ShopItemController::OnPurchaseFailed(const CloudError& error) {
    // A rule's reason is for the player; any other failure may pass if tried again.
    AlertMessageBox::ShowScene(error.code == CloudErrorCode::LogicError
                                   ? error.information
                                   : "Purchase failed, please try again later");
}

// Static, because the handlers call it whether or not the cell still exists.
void ShopItemController::RefreshAllScreens() {
    UserCoinText::Refresh();
}

}  // namespace TumboFray::Shop
