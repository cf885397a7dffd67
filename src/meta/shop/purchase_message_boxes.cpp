/*
 * Fills the two boxes that can follow a press on a shop item. InitShopItem redraws the confirm box
 * for one item and opens it; its button then hands over to the caller's callback, and the box
 * stays open until OnPurchaseComplete.
 */
#include "meta/shop/purchase_message_boxes.h"

#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "meta/shop/shop_item_controller.h"

REGISTER(PurchaseConfirmMessageBox)
REGISTER(PurchaseInsufficientMessageBox)

void PurchaseConfirmMessageBox::InitShopItem(const std::string& key, Ref<Sprite> imageSprite,
                                             Ref<Sprite> bgSprite, const std::string& costType,
                                             const std::string& costValueString,
                                             const std::string& itemNameString, Color bgColor,
                                             const std::optional<GachaItem>& gi,
                                             Callback<> onPurchasePressed) {
    for (const Ref<Label>& label : costValue) {
        label->SetText(costValueString);
    }
    // The cell inside the box gets no message boxes, so it can't sell anything itself: its
    // PurchasePressed would need them.
    item->Init(key, imageSprite, bgSprite, costType, costValueString, itemNameString, "", bgColor,
               gi, nullptr, nullptr);
    normalBtn->GetEntity()->SetActive(true);
    // Nothing is bought that costs nothing.
    if (const Ref<Label> caption = normalBtn->GetEntity()->GetInChildren<Label>()) {
        caption->SetText(costType == "Free" ? "CLAIM" : "BUY");
    }
    // The box is reused, so the handler of the item shown before must go, or one tap would buy
    // both.
    normalBtn->OnClick.Clear();
    normalBtn->OnClick.Add(this, [this, onPurchasePressed] {
        // Switched off before the callback runs, so a second tap can't start the same purchase
        // again.
        normalBtn->interactable = false;
        onPurchasePressed();
    });
    body->SetActive(true);
}

void PurchaseConfirmMessageBox::OnPurchaseComplete() {
    normalBtn->interactable = true;
    body->SetActive(false);
}

void PurchaseInsufficientMessageBox::InitInsufficientSpriteString(std::string_view costType) {
    text->SetText(Format("Insufficient <sprite name={0}>", costType));
}
