#pragma once

#include "engine/core/fields.h"

#include <string>
#include <vector>

/// Something on sale: an item of the fixed catalogue or a daily deal.
struct ShopItem {
    std::string key;
    /// The shop's section.
    std::string category;
    std::string name;
    std::string cost;
    /// "Gem", "Coin" or "Free".
    std::string cost_type;
    std::string value;
    /// "Gem", "Coin", "T2", "T3", "ChestT1", or "Power_", "Skin_" or "Emote_" followed by a key.
    std::string value_type;
    FIELDS(key, category, name, cost, cost_type, value, value_type)

    /// `cost` and `value` as numbers; 0 when they hold none.
    int Cost() const;
    int Value() const;
    /// The name that the shop shows it by, which is the one the player knows.
    std::string ShownName() const;
};

struct ShopFixedItems {
    ShopFixedItems();

    std::vector<ShopItem> shopFixedItems;
    FIELDS(shopFixedItems)
};

struct ShopCategoryOrder {
    std::vector<std::string> order = {"Time Limited Offer", "Premium Character",
                                      "Daily Deals",        "Chests",
                                      "Gem Packs",          "Coin Packs"};
};

enum class SHOP_ITEM_TYPE { PowerFree, CoinFree, ChestT1Free, Power, Skin, Emote, T2, T3, Gem };

/// A template from which daily deals are rolled.
struct ShopDailyItem {
    /// Each deal's key is this followed by its number.
    std::string key;
    /// The name of a SHOP_ITEM_TYPE.
    std::string type;
    int characters_required = 0;
    /// How many deals to roll.
    int amount = 0;
    /// "Everyday", "Weekday" (Sunday to Friday), "Weekend" (Saturday) or the name of a day.
    std::string time_frame;
    FIELDS(key, type, characters_required, amount, time_frame)
};

struct ShopDailyItems {
    std::vector<ShopDailyItem> shopDailyItems;
    FIELDS(shopDailyItems)
};

/// The price and size of one kind of daily deal.
struct ShopRandomItemCost {
    /// The template's type; for skins and emotes followed by "T" and the tier.
    std::string type;
    int min_amount = 0;
    int max_amount = 0;
    std::string cost_type;
    /// For power the price of one shard, which may have decimals.
    std::string cost;
    FIELDS(type, min_amount, max_amount, cost_type, cost)
};

struct ShopRandomItemCosts {
    std::vector<ShopRandomItemCost> shopRandomItemCosts;
    FIELDS(shopRandomItemCosts)
};

/// The limited-time offers that are running.
struct GameOffer {
    struct Entry {
        std::string key;
        std::string characterKey;
    };

    std::vector<Entry> actives = {{"SpiderChest", "Spider"}};
};
