/*
 * Reads the numbers that shop items keep as text, builds the names shown for them and lists the
 * fixed catalogue.
 */
#include "backend/tables/shop_tables.h"

#include <charconv>

namespace {

// from_chars leaves `number` at 0 when the text does not start with a number or the number does
// not fit an int. It stops at the first other character, so "2.5" gives 2.
int NumberIn(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

int ShopItem::Cost() const {
    return NumberIn(cost);
}

int ShopItem::Value() const {
    return NumberIn(value);
}

std::string ShopItem::ShownName() const {
    // The name of a currency pack is only its amount: "220" with "Coin" is shown as "220 Coins".
    if (value_type == "Coin" || value_type == "Gem") {
        return name + " " + value_type + "s";
    }
    return name == "Small Chest" ? "Goodie Giftbox" : name;
}

// A chest's value is "0" because its tier stands in value_type.
ShopFixedItems::ShopFixedItems()
    : shopFixedItems{
          {"ChestT2", "Chests", "Big Chest", "50", "Gem", "0", "T2"},
          {"ChestT3", "Chests", "Mega Chest", "140", "Gem", "0", "T3"},
          {"Coin220", "Coin Packs", "220", "30", "Gem", "220", "Coin"},
          {"Coin600", "Coin Packs", "600", "80", "Gem", "600", "Coin"},
          {"Coin1800", "Coin Packs", "1800", "240", "Gem", "1800", "Coin"},
          {"Coin3900", "Coin Packs", "3900", "490", "Gem", "3900", "Coin"},
      } {}
