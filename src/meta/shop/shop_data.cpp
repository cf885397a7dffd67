/*
 * Turns catalogue items into the shop's sections and cells. The value type decides most of the
 * look: a Power_, Skin_ or Emote_ prefix names the character, skin or emote, and other items go
 * mainly by their key. The authored lists are copied once into lookup tables, on first use by
 * CreateCategory or a picture or colour getter. CreateCategory picks the templates, makes the
 * cells and then the section takes them over. SetMessageBoxes has to come first, because each cell
 * is handed the boxes as it is created.
 */
#include "meta/shop/shop_data.h"

#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/tables/cosmetics.h"
#include "backend/tables/shop_tables.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "foundation/data/character_entries.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/character_art.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/progression/increment_table.h"
#include "foundation/widgets/character_huds.h"
#include "meta/emotes/emote_set.h"
#include "meta/shop/category_controller.h"
#include "meta/shop/shop_item_controller.h"

namespace TumboFray::Shop {

REGISTER(ShopData)

namespace {

constexpr const char* kPower = "Power_";
constexpr const char* kSkin = "Skin_";
constexpr const char* kEmote = "Emote_";
constexpr const char* kCoinPacks = "Coin Packs";
/// Experience is shown as the backend counts it: levels need 1.3 times the table's points.
constexpr float kProgressionScalar = 1.3F;

// Matches anywhere in the text and minds the case, so "gem" is not found in "Gem".
bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// What follows the prefix, when the value type has it.
std::string_view After(std::string_view valueType, std::string_view prefix) {
    // Power_Abc gives Abc, and a text without the prefix gives an empty view. The result points
    // into valueType, so it must not outlive that string.
    const size_t at = valueType.find(prefix);
    return at == std::string_view::npos ? std::string_view() : valueType.substr(at + prefix.size());
}

// A missing key gives a default value, such as a null sprite or pointer, instead of an error.
// Callers can't tell it from an entry that holds the same value; where that matters, GetBGColor
// uses find itself.
template <class Table>
auto Lookup(const Table& table, std::string_view key) -> decltype(table.begin()->second) {
    const auto found = table.find(key);
    return found == table.end() ? decltype(table.begin()->second){} : found->second;
}

}  // namespace

void ShopData::InitTable() {
    // The flag is set on the first call, so later changes to the authored lists don't reach the
    // tables.
    if (std::exchange(isTableBuilt, true)) {
        return;
    }
    // If a key is listed twice, the later entry wins, here and in the tables below.
    for (const KeyToSprite& pair : keySprites) {
        keyToSpriteTable[pair.key] = pair.sprite;
    }
    for (const KeyToSprite& pair : keyBGSprites) {
        keyToBGSpriteTable[pair.key] = pair.sprite;
    }
    for (const KeyToSprite& pair : skinSprites) {
        skinToSpriteTable[pair.key] = pair.sprite;
    }
    for (const KeyToColor& pair : keyBGColor) {
        keyToBGColorTable[pair.key] = pair.color;
    }
    // The table points into categoryInfos, which is why the loop goes by reference. Adding or
    // removing sections afterwards could leave these pointers dangling.
    for (const CategoryInfo& info : categoryInfos) {
        catNameToInfoTable[info.catName] = &info;
    }
}

// Needs InitTable to have run; with an empty table every section would get the default. The name
// has to match exactly.
const CategoryInfo& ShopData::InfoOf(const std::string& catName) const {
    const CategoryInfo* info = Lookup(catNameToInfoTable, catName);
    return info != nullptr ? *info : defaultCatInfo;
}

std::string ShopData::GetDisplayName(const std::string& catName) const {
    std::string display = catName;
    // Walks the list because this comparison is looser than the table's exact lookup. There is no
    // early exit, so the last match gives the name, and without a match the section's own name is
    // shown.
    for (const CategoryInfo& info : categoryInfos) {
        if (StringExtensions::IsSameKeyWhiteSpace(info.catName, catName)) {
            display = info.displayName;
        }
    }
    return display;
}

void ShopData::SetMessageBoxes(Ref<PurchaseConfirmMessageBox> confirm,
                               Ref<PurchaseInsufficientMessageBox> insufficient) {
    confirmMessageBox = confirm;
    insufficientMessageBox = insufficient;
}

Ref<CategoryController> ShopData::CreateCategory(const std::string& catName,
                                                 const std::vector<ShopItem>& items,
                                                 std::optional<DateTime> dealDate,
                                                 Ref<Entity> parent) {
    const std::string displayName = GetDisplayName(catName);
    InitTable();
    const CategoryInfo& info = InfoOf(catName);
    // Checked before anything is instantiated, so a failure leaves no half-built section under the
    // parent. An entry that lacks one template isn't completed from the default; it fails here.
    if (!info.catTemplate || !info.itemTemplate) {
        throw std::runtime_error("No templates for the shop's section " + catName);
    }
    const Ref<CategoryController> category = Instantiate(Ref(info.catTemplate), parent);
    std::vector<Ref<ShopItemController>> shopItems;
    shopItems.reserve(items.size());
    for (const ShopItem& item : items) {
        shopItems.push_back(CreateShopItemEntity(item, info, category->GetEntity()));
    }
    category->Init(catName, displayName, shopItems, dealDate, info.cellSize);
    return category;
}

Ref<ShopItemController> ShopData::CreateShopItemEntity(const ShopItem& item,
                                                       const CategoryInfo& info,
                                                       Ref<Entity> parent) {
    // Coins look the same in every section: their cell comes from the Coin Packs entry, or from
    // the default entry if there is none. If that has no item template, the section's own is used,
    // which CreateCategory has already checked. The grid's cell size still comes from the section.
    const CategoryInfo& cellInfo = item.value_type == "Coin" ? InfoOf(kCoinPacks) : info;
    const Ref<ShopItemController> cell =
        Instantiate(Ref(cellInfo.itemTemplate ? cellInfo.itemTemplate : info.itemTemplate), parent);
    cell->GetEntity()->name = item.key;
    cell->Init(item.key, GetSprite(item), GetBG(item), item.cost_type, item.cost, GetName(item),
               item.value_type, GetBGColor(item), GetGachaItem(item), confirmMessageBox,
               insufficientMessageBox);

    // Must follow Init, which hides the experience widgets that SetUpgradeValues turns on.
    if (Has(item.value_type, kPower)) {
        const std::string key(After(item.value_type, kPower));
        const UserCharacters& owned = BackendSystem::UserCharacters();
        // A character the player doesn't own yet is shown with the level and experience of a fresh
        // record, so the bar still has something to draw.
        const Character character =
            owned.HasCharacter(key) ? BackendSystem::GetCharacter(key) : Character{.key = key};
        cell->SetUpgradeValues(
            IncrementTableExtenstions::GetRatio(expToLevelTable, character.level, character.exp,
                                                kProgressionScalar),
            IncrementTableExtenstions::GetFractionString(expToLevelTable, character.level,
                                                         character.exp, kProgressionScalar),
            item.Value());
    }
    return cell;
}

Ref<Sprite> ShopData::GetSprite(const ShopItem& item) {
    InitTable();
    const std::string_view type = item.value_type;
    Ref<Sprite> found;
    // The first match wins, so the prefixes are tried before the plain item key.
    if (Has(type, kPower)) {
        found = characterEntries->GetEntry(After(type, kPower)).portrait;
    } else if (Has(type, kSkin)) {
        found = Lookup(skinToSpriteTable, After(type, kSkin));
        // A picture authored for the shop goes before the skin's general portrait.
        found = found ? found : CharacterArt::Portrait(After(type, kSkin));
    } else if (Has(type, kEmote)) {
        // The cost is compared as text: a coin item gets the free picture only if its cost is
        // exactly "0".
        found = emoteSetValues->GetSprite(After(type, kEmote));
    } else if (type == "Coin" && item.cost == "0") {
        found = Lookup(keyToSpriteTable, "CoinFree");
    } else if (Has(type, "ChestT1")) {
        found = Lookup(keyToSpriteTable, "ChestT1");
    } else {
        found = Lookup(keyToSpriteTable, item.key);
    }
    if (!found) {
        Log::Warning("key to sprite does not contain key: " + item.key);
        return defaultSprite;
    }
    return found;
}

// Splits items into two groups that GetBG and GetBGColor must agree on: these get a tint and no
// background sprite, the others a sprite and plain white.
bool ShopData::isSpecialBGColor(const ShopItem& item) {
    const std::string_view key = item.key;
    return Has(key, "Chest") || Has(key, "Coin") || Has(key, "gem") || Has(key, "emote") ||
           item.value_type == "Coin" || Has(item.value_type, "Chest");
}

Ref<Sprite> ShopData::GetBG(const ShopItem& item) {
    InitTable();
    if (isSpecialBGColor(item)) {
        // Null is intended here and not a failed lookup, so neither the warning nor the default
        // sprite applies.
        return nullptr;
    }
    const std::string_view type = item.value_type;
    Ref<Sprite> found;
    if (Has(type, kPower)) {
        found = characterEntries->GetEntry(After(type, kPower)).background;
    } else if (Has(type, kSkin)) {
        const int tier = BackendSystem::SkinList().GetSkinData(After(type, kSkin)).tier;
        found = ArrayExtensions::GetClamped(skinTiers, tier);
    } else {
        found = Lookup(keyToBGSpriteTable, item.key);
    }
    if (!found) {
        Log::Warning("key to bg sprite does not contain key: " + item.key);
        return defaultBGSprite;
    }
    return found;
}

Color ShopData::GetBGColor(const ShopItem& item) {
    InitTable();
    if (!isSpecialBGColor(item)) {
        return kWhite;
    }
    // The key marks the item as an emote, but the tier is looked up by the name in the value type.
    // Tier 2 takes the colour listed as EmoteT2, or white if there is none.
    if (Has(item.key, "emote")) {
        const int tier = BackendSystem::Emotes().GetEmoteTier(After(item.value_type, kEmote));
        const auto found = keyToBGColorTable.find("EmoteT" + std::to_string(tier));
        return found == keyToBGColorTable.end() ? kWhite : found->second;
    }
    // A colour listed for the item's own key goes first. Otherwise a coin item shares the colour
    // of Coin220, a ChestT1 value type that of ChestT1, and the rest stay white, which also keeps
    // the cell's starburst off.
    if (const auto found = keyToBGColorTable.find(item.key); found != keyToBGColorTable.end()) {
        return found->second;
    }
    if (item.value_type != "Coin") {
        return Has(item.value_type, "ChestT1") ? Lookup(keyToBGColorTable, "ChestT1") : kWhite;
    }
    return Lookup(keyToBGColorTable, "Coin220");
}

std::string ShopData::GetName(const ShopItem& item) {
    return item.ShownName();
}

// Tells the cell what to present after the purchase. Power_Abc with a value of 20 becomes 20
// shards for Abc; a type that matches nothing, such as a chest, gives no item, and then the cell
// opens no reward page.
std::optional<GachaItem> ShopData::GetGachaItem(const ShopItem& item) {
    const std::string_view type = item.value_type;
    if (Has(type, kPower)) {
        return GachaItem{.type = GachaItemType::Shards,
                         .character = std::string(After(type, kPower)),
                         .amount = item.Value()};
    }
    if (Has(type, kSkin)) {
        return GachaItem{.type = GachaItemType::Skin, .value = std::string(After(type, kSkin))};
    }
    if (Has(type, kEmote)) {
        return GachaItem{.type = GachaItemType::Emote, .value = std::string(After(type, kEmote))};
    }
    if (type == "Gem") {
        return GachaItem{.type = GachaItemType::Gems, .amount = item.Value()};
    }
    if (type == "Coin") {
        return GachaItem{.type = GachaItemType::Coins, .amount = item.Value()};
    }
    return std::nullopt;
}

}  // namespace TumboFray::Shop
