#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "foundation/gacha_item.h"

class Button;
class CharacterExpHUD;
class Image;
class Label;
class Layout;
class PurchaseConfirmMessageBox;
class PurchaseInsufficientMessageBox;
class SfxSO;
class Sprite;
struct CloudError;

namespace TumboFray::Shop {

class ShowLootBoxInfoButton;

/// One item's cell, in the shop's catalogue and in the box that confirms its purchase.
class ShopItemController : public Component {
public:
    Ref<Image> image;
    Ref<Image> background;
    Ref<Label> costValue;
    Ref<Label> itemName;
    /// Its authored text is the format for the experience that the item adds.
    OptionalRef<Label> xp;
    OptionalRef<Button> normalPurchaseBtn;
    OptionalRef<Layout> hlg;
    OptionalRef<CharacterExpHUD> xpHUD;
    OptionalRef<Entity> isPurchasedObj;
    /// Shown on a coloured background.
    OptionalRef<Entity> starburstObj;
    OptionalRef<ShowLootBoxInfoButton> _showLootBoxInfoButton;
    OptionalRef<SfxSO> sfxSO;
    FIELDS(image, background, costValue, itemName, xp, normalPurchaseBtn, hlg, xpHUD,
           isPurchasedObj, starburstObj, _showLootBoxInfoButton, sfxSO)

    static inline const std::map<std::string, int, std::less<>> keyToTier = {
        {"ChestT1", 1}, {"ChestT2", 2}, {"ChestT3", 3}};
    /// The chest tier of a key or value type, 0 for anything else.
    static int TierOf(std::string_view key, std::string_view valueType);

    /// `gi` is what the purchase grants; a chest grants nothing of its own.
    void Init(const std::string& key, Ref<Sprite> imageSprite, Ref<Sprite> bgSprite,
              const std::string& costType, const std::string& costValueString,
              const std::string& itemNameString, const std::string& valueType, Color bgColor,
              const std::optional<GachaItem>& gi, Ref<PurchaseConfirmMessageBox> confirmBox,
              Ref<PurchaseInsufficientMessageBox> insufficientBox);
    void SetUpgradeValues(float expRatio, const std::string& exp, int upgrade);

    void PurchasePressed();
    void PurchaseConfirmed();
    void OnPurchaseComplete();
    static void RefreshAllScreens();
    void PlaySound();

    const std::string& Key() const { return itemKey; }

private:
    void SetHasPurchased();
    void OnPurchaseFailed(const CloudError& error);
    Routine ForceRebuildLayout();

    Ref<PurchaseConfirmMessageBox> confirmMessageBox;
    Ref<PurchaseInsufficientMessageBox> insufficientMessageBox;
    std::optional<GachaItem> gachaItem;
    std::string itemKey;
    std::string costType;
    /// As the catalogue gives it, without the currency.
    std::string cost;
    Ref<Sprite> imageSprite;
    Ref<Sprite> bgSprite;
    std::string nameText;
    Color bgColor = kWhite;
};

}  // namespace TumboFray::Shop
