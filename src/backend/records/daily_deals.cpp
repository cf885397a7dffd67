/*
 * Converts the record of daily deals to and from its stored form, and moves days between the
 * current place and the list of earlier ones. In storage the current day lies at the top level,
 * and the earlier days are nested beside it in the same form. Find tells which move fits a day:
 * BringBack for a kept one, Begin for a new one. Both put the outgoing day away through
 * KeepCurrent, which also trims the list and moves the forgotten mark.
 */
#include "backend/records/daily_deals.h"

#include <algorithm>

#include "engine/core/bundle_fields.h"
#include "engine/core/dates.h"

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

/// One day's deals, as every day is stored.
Bundle StoredDay(const DailyDeals& day) {
    Bundle items = Bundle::EmptyList();
    for (const ShopItem& deal : day.shopDailyItems) {
        items.Add(StoredForm(deal));
    }
    return Bundle::Of({{"Date", day.Date},
                       {"shopDailyItems", items},
                       {"hasPurchased", ::ToBundle(day.hasPurchased)}});
}

DailyDeals DayFrom(const Bundle& stored) {
    DailyDeals day{
        .Date = stored["Date"].AsString(),
        .shopDailyItems = FromBundle<std::vector<ShopItem>>(stored["shopDailyItems"]),
        .hasPurchased = FromBundle<std::vector<bool>>(stored["hasPurchased"]),
    };
    // Fills a short list with false and cuts a long one, so an index from IndexOf fits both lists.
    day.hasPurchased.resize(day.shopDailyItems.size());
    return day;
}

/// A day that cannot be read comes before every other.
std::optional<DateTime> DayOf(std::string_view text) {
    return Dates::ParseDayFirst(text);
}

}  // namespace

std::optional<DailyDeals> DailyDeals::FromStored(const Bundle& stored) {
    if (!stored.IsObject()) {
        return std::nullopt;
    }
    DailyDeals deals = DayFrom(stored);
    for (const Bundle& day : stored["earlierDays"].AsList()) {
        if (day.IsObject()) {
            deals.earlierDays.push_back(DayFrom(day));
        }
    }
    deals.forgottenUpTo = stored["forgottenUpTo"].AsString();
    return deals;
}

Bundle DailyDeals::ToBundle() const {
    Bundle stored = StoredDay(*this);
    if (!earlierDays.empty()) {
        Bundle days = Bundle::EmptyList();
        for (const DailyDeals& day : earlierDays) {
            days.Add(StoredDay(day));
        }
        stored.Set("earlierDays", days);
    }
    if (!forgottenUpTo.empty()) {
        stored.Set("forgottenUpTo", forgottenUpTo);
    }
    return stored;
}

std::optional<size_t> DailyDeals::IndexOf(std::string_view itemKey) const {
    const auto found = std::ranges::find(shopDailyItems, itemKey, &ShopItem::key);
    if (found == shopDailyItems.end()) {
        return std::nullopt;
    }
    return found - shopDailyItems.begin();
}

DailyDeals::Day DailyDeals::Find(std::string_view day) const {
    // The days held are matched by text before any date is compared, so a day that is still held
    // is never reported as forgotten.
    if (day == Date) {
        return Day::Current;
    }
    if (std::ranges::find(earlierDays, day, &DailyDeals::Date) != earlierDays.end()) {
        return Day::Kept;
    }
    const std::optional<DateTime> date = DayOf(day);
    const std::optional<DateTime> forgotten = DayOf(forgottenUpTo);
    // With the mark on the 5th of a month, the 4th and the 5th are forgotten and the 6th is new.
    // If either date cannot be read, the day counts as new.
    return date && forgotten && *date <= *forgotten ? Day::Forgotten : Day::New;
}

void DailyDeals::BringBack(std::string_view day) {
    const auto kept = std::ranges::find(earlierDays, day, &DailyDeals::Date);
    if (kept == earlierDays.end()) {
        return;
    }
    // Taken out before Begin, which inserts into the same list. With seven days kept, six remain
    // and the outgoing day makes seven again, so nothing is forgotten.
    DailyDeals next = std::move(*kept);
    earlierDays.erase(kept);
    Begin(std::move(next));
}

void DailyDeals::Begin(DailyDeals day) {
    // Has to come first, as the lines below overwrite the day that it saves. The new day's own
    // earlierDays and forgottenUpTo are not taken over.
    KeepCurrent();
    Date = std::move(day.Date);
    shopDailyItems = std::move(day.shopDailyItems);
    hasPurchased = std::move(day.hasPurchased);
}

void DailyDeals::KeepCurrent() {
    // An empty date means that there is no current day to keep yet.
    if (!Date.empty()) {
        earlierDays.insert(earlierDays.begin(), {Date, shopDailyItems, hasPurchased});
    }
    // The outgoing day may be older than those kept, so inserting it in front is not enough. An
    // empty optional compares less than any date, which puts unreadable days last, where they are
    // dropped first.
    std::ranges::stable_sort(earlierDays, std::greater<>(),
                             [](const DailyDeals& day) { return DayOf(day.Date); });
    // Only the oldest go, so every day that was ever rolled is kept or at most the mark.
    while (earlierDays.size() > kEarlierDaysKept) {
        const std::optional<DateTime> oldest = DayOf(earlierDays.back().Date);
        const std::optional<DateTime> mark = DayOf(forgottenUpTo);
        // The mark only moves forward, and dropping an unreadable day leaves it alone.
        if (oldest && (!mark || *oldest > *mark)) {
            forgottenUpTo = earlierDays.back().Date;
        }
        earlierDays.pop_back();
    }
}
