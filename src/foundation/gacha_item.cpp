/*
 * Turns the backend's reward data into a list of items for display. A null reward takes the dummy
 * path; any other gives up its tier first and then its items, whose type texts go through the
 * parser's table.
 */
#include "foundation/gacha_item.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

std::vector<GachaItem> GachaItem::GetItems(const Bundle& reward, int& tier) {
    if (reward.IsNull()) {
        return GetDummy();
    }
    tier = reward["tier"].AsInt();
    return GetItemsFromBundle(reward);
}

std::vector<GachaItem> GachaItem::GetItemsFromBundle(const Bundle& reward) {
    std::vector<GachaItem> items;
    for (const Bundle& item : reward["items"].AsList()) {
        // An item whose type is unknown still joins the list, as `NONE`, so the result has one
        // entry for each entry of the reward.
        items.push_back({.type = CollectReward::Parser::GetType(item["type"].AsString()),
                         .character = item["character"].AsString(),
                         .gameMode = item["gameMode"].AsString(),
                         .value = item["value"].AsString(),
                         .amount = item["amount"].AsInt()});
    }
    return items;
}

std::vector<GachaItem> GachaItem::GetDummy() {
    return {{.type = GachaItemType::Coins}};
}

GachaItemType CollectReward::Parser::GetType(std::string_view text) {
    using enum GachaItemType;
    // Matching is exact, case included. "Coin" and "Coins" both give `Coins`.
    constexpr std::pair<std::string_view, GachaItemType> kTypes[] = {
        {"Unlock", Unlock},      {"Shards", Shards}, {"Coins", Coins}, {"Coin", Coins},
        {"Game Mode", GameMode}, {"Skin", Skin},     {"Gem", Gems},    {"Emote", Emote}};
    for (const auto& [name, type] : kTypes) {
        if (name == text) {
            return type;
        }
    }
    Log::Warning(Format("Unknown reward type '{0}'", text));
    return NONE;
}
