#include "backend/records/daily_deals.h"

#include <algorithm>

#include "engine/core/bundle_fields.h"

namespace {

/// What a deal does not have, such as a skin's amount, is stored as null.
Bundle StoredForm(const ShopItem& deal) {
    const Bundle fields = ToBundle(deal);
    Bundle stored;
    for (const auto& [name, text] : fields.AsObject()) {
        stored.Set(name, text.AsString().empty() ? Bundle() : text);
    }
    return stored;
}

}  // namespace

std::optional<DailyDeals> DailyDeals::FromStored(const Bundle& stored) {
    if (!stored.IsObject()) {
        return std::nullopt;
    }
    DailyDeals deals{
        .Date = stored["Date"].AsString(),
        .shopDailyItems = FromBundle<std::vector<ShopItem>>(stored["shopDailyItems"]),
        .hasPurchased = FromBundle<std::vector<bool>>(stored["hasPurchased"]),
    };
    deals.hasPurchased.resize(deals.shopDailyItems.size());
    return deals;
}

Bundle DailyDeals::ToBundle() const {
    Bundle items = Bundle::EmptyList();
    for (const ShopItem& deal : shopDailyItems) {
        items.Add(StoredForm(deal));
    }
    return Bundle::Of(
        {{"Date", Date}, {"shopDailyItems", items}, {"hasPurchased", ::ToBundle(hasPurchased)}});
}

std::optional<size_t> DailyDeals::IndexOf(std::string_view itemKey) const {
    const auto found = std::ranges::find(shopDailyItems, itemKey, &ShopItem::key);
    if (found == shopDailyItems.end()) {
        return std::nullopt;
    }
    return found - shopDailyItems.begin();
}
