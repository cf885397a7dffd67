/*
 * Turns the designers' templates into one day's list of shop deals. The constructor copies the
 * tables and the player's possessions out of the two stores; RandomiseDailyItems then filters the
 * templates by type, day and characters owned, and rolls each one as often as it asks. Prices for
 * all kinds come from one cost table, looked up by type name. Picks are remembered in the object
 * and not reset between calls, so a fresh roll needs a fresh roller.
 */
#include "backend/shop/daily_deal_roller.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "backend/records/user_balance.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_emotes.h"
#include "backend/records/user_skins.h"
#include "engine/core/bundle_fields.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

// The order follows weekday::c_encoding, which counts from 0 for Sunday to 6 for Saturday.
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

/// Rounded half to even.
int PriceOf(int amount, const std::string& unitCost) {
    float each = 0;
    // from_chars leaves `each` alone when the text does not start with a number, so such a cost
    // gives a price of 0.
    std::from_chars(unitCost.data(), unitCost.data() + unitCost.size(), each);
    return static_cast<int>(std::lrint(each * static_cast<float>(amount)));
}

}  // namespace

DailyDealRoller::DailyDealRoller(const Bundle& playerStore, const Bundle& gameStore) {
    ReadBundle(gameStore["GAME_SHOP_DAILY_ITEMS"], templates);
    ReadBundle(gameStore["GAME_SHOP_RANDOM_ITEM_COSTS"], prices);
    ReadBundle(gameStore["GAME_SKINS"], skins);
    ReadBundle(gameStore["GAME_EMOTES"], emotes);

    ReadBundle(playerStore[UserSkins::KEY]["own"], ownedSkins);
    ReadBundle(playerStore[UserEmotes::KEY]["own"], ownedEmotes);
    const Bundle& characters = playerStore[UserCharacters::USER_CHARACTERS_KEY]["characters"];
    for (const Bundle& character : characters.AsList()) {
        if (character["key"].IsString()) {
            ownedCharacters.push_back(character["key"].AsString());
        }
    }
    // RollPower uses up this copy. The full list must stay whole, because the characters_required
    // test and the skin rolls read it.
    charactersWithoutDeal = ownedCharacters;
}

bool DailyDealRoller::IsValidDay(std::chrono::weekday today, std::string_view timeFrame) {
    const bool isSaturday = today == std::chrono::Saturday;
    // On a Saturday "Everyday", "Weekend" and "Saturday" match; on a Sunday "Everyday", "Weekday"
    // and "Sunday" do.
    return timeFrame == "Everyday" || timeFrame == (isSaturday ? "Weekend" : "Weekday") ||
           timeFrame == kDayNames[today.c_encoding()];
}

std::vector<ShopItem> DailyDealRoller::RandomiseDailyItems(std::chrono::weekday today) {
    Log::Info("daily items in");
    std::vector<ShopItem> deals;
    for (const ShopDailyItem& pattern : templates.shopDailyItems) {
        const std::optional<SHOP_ITEM_TYPE> type = ParseEnum<SHOP_ITEM_TYPE>(pattern.type);
        if (!type) {
            Log::Warning("No such type of daily deal: " + pattern.type);
            // A template of unknown type costs only its own deals; the rest are still rolled.
            continue;
        }
        if (!IsValidDay(today, pattern.time_frame) ||
            std::ssize(ownedCharacters) < pattern.characters_required) {
            continue;
        }
        Log::Info("daily items adding");
        for (int number = 0; number < pattern.amount; ++number) {
            // A roll that fails still uses up its number: when the second of three fails, the keys
            // end in 0 and 2.
            if (std::optional<ShopItem> deal = RandomiseShopItem(*type)) {
                deal->key = pattern.key + std::to_string(number);
                deal->category = "Daily Deals";
                deals.push_back(*deal);
            }
        }
    }
    return deals;
}

std::optional<ShopItem> DailyDealRoller::RandomiseShopItem(SHOP_ITEM_TYPE type) {
    using enum SHOP_ITEM_TYPE;
    if (type == Skin) {
        return Offer("Skin", skins.GetRandomSkin(ownedCharacters, ownedSkins, selectedSkins),
                     selectedSkins);
    }
    if (type == Emote) {
        return Offer("Emote", emotes.GetRandomEmote(ownedEmotes, selectedEmotes), selectedEmotes);
    }
    if (type == Power || type == PowerFree) {
        return RollPower(type);
    }

    // The remaining types are priced by the row that bears the enumerator's own name. Only the two
    // free ones below also get a name and value type here.
    std::optional<ShopItem> deal = RollAmount(type);
    if (deal && type == CoinFree) {
        deal->name = deal->value;
        deal->value_type = Currency::SOFT_CURRENCY;
    } else if (deal && type == ChestT1Free) {
        deal->name = "Small Chest";
        deal->value_type = "ChestT1";
    }
    return deal;
}

std::optional<ShopItem> DailyDealRoller::RollAmount(SHOP_ITEM_TYPE type) const {
    const ShopRandomItemCost* row = PriceRow(EnumName(type));
    if (row == nullptr) {
        return std::nullopt;
    }
    // The tables are tuned to this range, which stops two short of `max_amount`.
    const int amount = Random::Range(row->min_amount, row->max_amount - 1);
    // The row's cost is copied as it stands, as the price of the whole amount; RollPower alone
    // treats it as a price per unit.
    return ShopItem{
        .cost = row->cost, .cost_type = row->cost_type, .value = std::to_string(amount)};
}

std::optional<ShopItem> DailyDealRoller::RollPower(SHOP_ITEM_TYPE type) {
    std::optional<ShopItem> deal = RollAmount(type);
    // Power and PowerFree draw on the same pool, so a player with two characters gets at most two
    // power deals from one roller, however many the templates ask for.
    if (!deal || charactersWithoutDeal.empty()) {
        return std::nullopt;
    }
    const auto pick = charactersWithoutDeal.begin() +
                      Random::Range(0, static_cast<int>(charactersWithoutDeal.size()));
    deal->name = *pick;
    deal->value_type = "Power_" + *pick;
    // The unit cost is replaced by the total: 7 units at 1.5 make 10.5, which rounds to the even
    // 10.
    deal->cost = std::to_string(PriceOf(deal->Value(), deal->cost));
    // Erasing invalidates `pick`, so it has to come after the last use of the name.
    charactersWithoutDeal.erase(pick);
    return deal;
}

template <class Cosmetic>
std::optional<ShopItem> DailyDealRoller::Offer(const std::string& kind, const Cosmetic* pick,
                                               std::vector<std::string>& selected) {
    // The row's name joins kind and tier, so a skin of tier 2 is priced by "SkinT2". A null pick
    // and a missing row both end in no deal.
    const ShopRandomItemCost* row = pick ? PriceRow(Format("{0}T{1}", kind, pick->tier)) : nullptr;
    if (row == nullptr) {
        return std::nullopt;
    }
    // The pick is recorded only once it has a price, so an item without a row does not count as
    // offered.
    selected.push_back(pick->key);
    // ShopHooks::Classify later cuts the kind and underscore off value_type to get the key back,
    // so the two formats must change together.
    return ShopItem{.name = pick->key,
                    .cost = row->cost,
                    .cost_type = row->cost_type,
                    .value_type = kind + "_" + pick->key};
}

const ShopRandomItemCost* DailyDealRoller::PriceRow(std::string_view type) const {
    // The first row of that type wins. The pointer leads into `prices` and is good only as long as
    // that table is unchanged.
    const auto row = std::ranges::find(prices.shopRandomItemCosts, type, &ShopRandomItemCost::type);
    return row == prices.shopRandomItemCosts.end() ? nullptr : &*row;
}
