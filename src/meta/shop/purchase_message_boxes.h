#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "foundation/gacha_item.h"

class Button;
class Label;
class Sprite;
namespace TumboFray::Shop {
class ShopItemController;
}

/// Shows a shop item once more, with the button that buys it.
class PurchaseConfirmMessageBox : public Component {
public:
    Ref<TumboFray::Shop::ShopItemController> item;
    std::vector<Ref<Label>> costValue;
    Ref<Entity> body;
    Ref<Button> normalBtn;
    FIELDS(item, costValue, body, normalBtn)

    /// Opens the box. The button works once, and is off from then until `OnPurchaseComplete`.
    void InitShopItem(const std::string& key, Ref<Sprite> imageSprite, Ref<Sprite> bgSprite,
                      const std::string& costType, const std::string& costValueString,
                      const std::string& itemNameString, Color bgColor,
                      const std::optional<GachaItem>& gi, Callback<> onPurchasePressed);
    void OnPurchaseComplete();
};

/// Tells the player in the shop which currency is short. Its close button is bound in content.
class PurchaseInsufficientMessageBox : public Component {
public:
    Ref<Entity> body;
    Ref<Label> text;
    FIELDS(body, text)

    void InitInsufficientSpriteString(std::string_view costType);
    void Show() { body->SetActive(true); }
};
