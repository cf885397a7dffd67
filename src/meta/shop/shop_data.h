/*
 * Holds the authored look of the shop and builds its sections from it. Designers fill the public
 * lists; the private tables are built from them once, when first needed, and serve the lookups
 * from then on. Sections and cells come from CreateCategory, while the getters answer for a single
 * item.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "foundation/gacha_item.h"

class CharacterEntries;
class EmoteSetValues;
class IncrementTable;
class PurchaseConfirmMessageBox;
class PurchaseInsufficientMessageBox;
class Sprite;
struct ShopItem;

namespace TumboFray::Shop {

class CategoryController;
class ShopItemController;

/// How one section of the shop is drawn.
struct CategoryInfo {
    // Compared exactly when templates are chosen, but through a looser whitespace-aware comparison
    // when the display name is looked up.
    std::string catName;
    std::string displayName;
    // Both templates are needed: CreateCategory throws if the chosen entry lacks either.
    OptionalRef<CategoryController> catTemplate;
    OptionalRef<ShopItemController> itemTemplate;
    /// Of one cell of the section's grid, in canvas units.
    Vec2 cellSize{300, 380};
    FIELDS(catName, displayName, catTemplate, itemTemplate, cellSize)
};

struct KeyToSprite {
    std::string key;
    Ref<Sprite> sprite;
    FIELDS(key, sprite)
};

struct KeyToColor {
    std::string key;
    Color color;
    FIELDS(key, color)
};

/// The shop's look: which templates, pictures and colours go with which items.
class ShopData : public Asset {
public:
    std::vector<CategoryInfo> categoryInfos;
    /// For the sections that have no entry of their own.
    CategoryInfo defaultCatInfo;
    // By item key, plus the shared entries CoinFree and ChestT1.
    std::vector<KeyToSprite> keySprites;
    // By item key, for items that isSpecialBGColor turns down and that are neither characters nor
    // skins.
    std::vector<KeyToSprite> keyBGSprites;
    // By the part of the value type that follows Skin_. A skin without an entry falls back to its
    // portrait.
    std::vector<KeyToSprite> skinSprites;
    // By item key, plus the shared entries ChestT1, Coin220 and EmoteT followed by a tier.
    std::vector<KeyToColor> keyBGColor;
    /// Grounds of the skins, by the skin's tier.
    std::vector<Ref<Sprite>> skinTiers;
    // Stands in, with a logged warning, when no picture is found for an item.
    Ref<Sprite> defaultSprite;
    Ref<Sprite> defaultBGSprite;
    Ref<EmoteSetValues> emoteSetValues;
    Ref<IncrementTable> expToLevelTable;
    Ref<CharacterEntries> characterEntries;
    FIELDS(categoryInfos, defaultCatInfo, keySprites, keyBGSprites, skinSprites, keyBGColor,
           skinTiers, defaultSprite, defaultBGSprite, emoteSetValues, expToLevelTable,
           characterEntries)

    /// Builds one section under `parent`, with a cell for each item.
    Ref<CategoryController> CreateCategory(const std::string& catName,
                                           const std::vector<ShopItem>& items,
                                           std::optional<DateTime> dealDate, Ref<Entity> parent);
    // Call before CreateCategory: cells keep the boxes they were given at creation and don't see a
    // later change.
    void SetMessageBoxes(Ref<PurchaseConfirmMessageBox> confirm,
                         Ref<PurchaseInsufficientMessageBox> insufficient);

    Ref<Sprite> GetSprite(const ShopItem& item);
    Ref<Sprite> GetBG(const ShopItem& item);
    Color GetBGColor(const ShopItem& item);
    // True for items drawn on a tint; GetBG returns null for them.
    static bool isSpecialBGColor(const ShopItem& item);
    static std::string GetName(const ShopItem& item);
    static std::optional<GachaItem> GetGachaItem(const ShopItem& item);
    std::string GetDisplayName(const std::string& catName) const;

private:
    void InitTable();
    const CategoryInfo& InfoOf(const std::string& catName) const;
    Ref<ShopItemController> CreateShopItemEntity(const ShopItem& item, const CategoryInfo& info,
                                                 Ref<Entity> parent);

    bool isTableBuilt = false;
    // The transparent comparison lets these maps be searched with a string_view, without building
    // a string.
    std::map<std::string, Ref<Sprite>, std::less<>> keyToSpriteTable;
    std::map<std::string, Ref<Sprite>, std::less<>> keyToBGSpriteTable;
    std::map<std::string, Ref<Sprite>, std::less<>> skinToSpriteTable;
    std::map<std::string, Color, std::less<>> keyToBGColorTable;
    // Points into categoryInfos, so that list must not change once the tables are built.
    std::map<std::string, const CategoryInfo*, std::less<>> catNameToInfoTable;
    Ref<PurchaseConfirmMessageBox> confirmMessageBox;
    Ref<PurchaseInsufficientMessageBox> insufficientMessageBox;
};

}  // namespace TumboFray::Shop
