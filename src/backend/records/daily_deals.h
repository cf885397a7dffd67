#pragma once

#include "backend/tables/shop_tables.h"
#include "engine/core/bundle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The deals rolled for one day, and which of them were bought.
///
/// The deals go by the device's clock, which its owner may turn back and forth. So the record also
/// keeps the latest days before the current one, each with its purchases, and a day once rolled is
/// never rolled again: coming back to it brings back its deals as they were left, and a day older
/// than those kept has no deals at all.
struct DailyDeals {
    static constexpr char KEY[] = "USER_DAILY_DEALS";
    /// How many days besides the current one are kept.
    static constexpr size_t kEarlierDaysKept = 7;

    /// The device's local day, "dd/MM/yyyy".
    std::string Date;
    std::vector<ShopItem> shopDailyItems;
    /// One for each deal.
    std::vector<bool> hasPurchased;
    /// Days rolled before, latest first; their own lists of earlier days stay empty.
    std::vector<DailyDeals> earlierDays;
    /// The latest day that is no longer kept, or empty: no day up to it gets deals again.
    std::string forgottenUpTo;

    /// What the record has for a day.
    enum class Day {
        Current,
        /// One of the earlier days: `BringBack` makes it current.
        Kept,
        /// Its deals are no longer kept, so it gets none.
        Forgotten,
        /// Never rolled: it gets deals of its own.
        New,
    };

    /// Nothing when the stored value is not a record.
    static std::optional<DailyDeals> FromStored(const Bundle& stored);
    Bundle ToBundle() const;

    /// The position of the deal with exactly this key.
    std::optional<size_t> IndexOf(std::string_view itemKey) const;

    Day Find(std::string_view day) const;
    /// Makes a kept day current again, and keeps the current one among the earlier days.
    void BringBack(std::string_view day);
    /// Makes a new day's deals current, and keeps the current one among the earlier days.
    void Begin(DailyDeals day);

private:
    void KeepCurrent();
};
