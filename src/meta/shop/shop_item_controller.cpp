#include "meta/shop/shop_item_controller.h"

#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace TumboFray::Shop {

REGISTER(ShopItemController)

void ShopItemController::Init(const std::string& key, Ref<Sprite> imageSprite, Ref<Sprite> bgSprite,
                              const std::string& newCostType, const std::string& costValueString,
                              const std::string& itemNameString, const std::string& /*valueType*/,
                              Color bgColor, const std::optional<GachaItem>& gi,
                              Ref<PurchaseConfirmMessageBox> confirmBox,
                              Ref<PurchaseInsufficientMessageBox> insufficientBox) {
    confirmMessageBox = confirmBox;
    insufficientMessageBox = insufficientBox;
    gachaItem = gi;
    itemKey = key;
    costType = newCostType;

    image->sprite = imageSprite;
    background->sprite = bgSprite;
    background->color = bgColor;
    itemName->SetText(itemNameString);
    if (starburstObj) {
        starburstObj->SetActive(bgColor != kWhite);
    }
    costValue->SetText(
        costType == "Free" ? "FREE" : Format("{0} <sprite name={1}>", costValueString, costType));
}

}  // namespace TumboFray::Shop
