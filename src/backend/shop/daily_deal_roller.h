#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "backend/tables/cosmetics.h"
#include "backend/tables/shop_tables.h"
#include "engine/core/bundle.h"

/// Rolls one day's deals from the designers' templates. No character, skin or emote is offered
/// twice in a roll, and a deal that cannot be filled is left out.
class DailyDealRoller {
public:
    /// Takes the whole of both stores.
    DailyDealRoller(const Bundle& playerStore, const Bundle& gameStore);

    /// Sunday counts as a "Weekday", and the "Weekend" is Saturday alone.
    static bool IsValidDay(std::chrono::weekday today, std::string_view timeFrame);

    std::vector<ShopItem> RandomiseDailyItems(std::chrono::weekday today);

private:
    std::optional<ShopItem> RandomiseShopItem(SHOP_ITEM_TYPE type);
    std::optional<ShopItem> RollAmount(SHOP_ITEM_TYPE type) const;
    std::optional<ShopItem> RollPower(SHOP_ITEM_TYPE type);
    /// `kind` is "Skin" or "Emote", and the pick may be null.
    template <class Cosmetic>
    std::optional<ShopItem> Offer(const std::string& kind, const Cosmetic* pick,
                                  std::vector<std::string>& selected);
    const ShopRandomItemCost* PriceRow(std::string_view type) const;

    ShopDailyItems templates;
    ShopRandomItemCosts prices;
    Skins skins;
    Emotes emotes;

    std::vector<std::string> ownedCharacters;
    std::vector<std::string> ownedSkins;
    std::vector<std::string> ownedEmotes;
    std::vector<std::string> charactersWithoutDeal;
    std::vector<std::string> selectedSkins;
    std::vector<std::string> selectedEmotes;
};
