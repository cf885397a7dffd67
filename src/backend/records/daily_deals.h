#pragma once

#include "backend/tables/shop_tables.h"
#include "engine/core/bundle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The deals rolled for one day, and which of them were bought.
struct DailyDeals {
    static constexpr char KEY[] = "USER_DAILY_DEALS";

    /// The device's local day, "dd/MM/yyyy".
    std::string Date;
    std::vector<ShopItem> shopDailyItems;
    /// One for each deal.
    std::vector<bool> hasPurchased;

    /// Nothing when the stored value is not a record.
    static std::optional<DailyDeals> FromStored(const Bundle& stored);
    Bundle ToBundle() const;

    /// The position of the deal with exactly this key.
    std::optional<size_t> IndexOf(std::string_view itemKey) const;
};
