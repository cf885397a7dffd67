#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "foundation/gacha_item.h"

class Image;
class Label;
class PurchaseConfirmMessageBox;
class PurchaseInsufficientMessageBox;
class Sprite;

namespace TumboFray::Shop {

/// One item's cell, in the shop's catalogue and in the box that confirms its purchase.
class ShopItemController : public Component {
public:
    Ref<Image> image;
    Ref<Image> background;
    Ref<Label> costValue;
    Ref<Label> itemName;
    /// Shown on a coloured background.
    OptionalRef<Entity> starburstObj;
    FIELDS(image, background, costValue, itemName, starburstObj)

    /// `gi` is what the purchase grants; a chest grants nothing of its own.
    void Init(const std::string& key, Ref<Sprite> imageSprite, Ref<Sprite> bgSprite,
              const std::string& costType, const std::string& costValueString,
              const std::string& itemNameString, const std::string& valueType, Color bgColor,
              const std::optional<GachaItem>& gi, Ref<PurchaseConfirmMessageBox> confirmBox,
              Ref<PurchaseInsufficientMessageBox> insufficientBox);

private:
    Ref<PurchaseConfirmMessageBox> confirmMessageBox;
    Ref<PurchaseInsufficientMessageBox> insufficientMessageBox;
    std::optional<GachaItem> gachaItem;
    std::string itemKey;
    std::string costType;
};

}  // namespace TumboFray::Shop
