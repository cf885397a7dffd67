/*
 * Fills one shop section and sizes it to its items. Init takes over the item entities, lets
 * SetSize work out the columns and the width, and for dated daily deals starts a one-second timer
 * on UpdateDeadline. That method rewrites the remaining time and raises onExpired at the first
 * tick at or past the deadline.
 */
#include "meta/shop/category_controller.h"

#include <cmath>

#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "meta/shop/shop_item_controller.h"

namespace TumboFray::Shop {

REGISTER(CategoryController)

namespace {

constexpr const char* kDailyDeals = "Daily Deals";

/// "hh:mm:ss", with neither the days nor a sign.
std::string HoursMinutesSeconds(TimeSpan left) {
    // Whole days are cut off after the sign is dropped: 25 hours left reads 01:00:00, and 5
    // seconds past the deadline reads 00:00:05.
    const auto seconds = std::chrono::abs(std::chrono::duration_cast<std::chrono::seconds>(left));
    const std::chrono::hh_mm_ss parts(seconds % std::chrono::days(1));
    return Format("{0:00}:{1:00}:{2:00}", parts.hours().count(), parts.minutes().count(),
                  parts.seconds().count());
}

}  // namespace

void CategoryController::Init(const std::string& catName, const std::string& displayName,
                              const std::vector<Ref<ShopItemController>>& items,
                              std::optional<DateTime> date, Vec2 cellSize) {
    categoryName->SetText(displayName);
    // SetSize reads the cell width, so this must come before it.
    lg->cell = cellSize;
    for (const Ref<ShopItemController>& item : items) {
        item->GetEntity()->SetParent(content, false);
    }
    SetSize(static_cast<int>(items.size()));
    dealDate = date;
    const bool isDeals = catName == kDailyDeals && dealDate.has_value();
    deadlineText->GetEntity()->SetActive(isDeals);
    if (isDeals) {
        UpdateDeadline();
        StartTimer(1, 1, [this] { UpdateDeadline(); });
    }
}

void CategoryController::SetSize(int itemCount) {
    // Rounds up to fill two rows: 5 items give (5 + 1) / 2 = 3 columns, and an empty section keeps
    // one.
    const int columns = std::max(1, (itemCount + ROW_COUNT - 1) / ROW_COUNT);
    lg->columns = columns;
    const float width = lg->cell.x * static_cast<float>(columns) +
                        lg->spacing.x * static_cast<float>(columns - 1) + lg->padding.left +
                        lg->padding.right;
    Get<Rect>()->SetWidth(width);
    lg->Rebuild();
}

DateTime CategoryController::deadline() const {
    return dealDate.value_or(DateTime()) + std::chrono::days(1);
}

void CategoryController::UpdateDeadline() {
    const TimeSpan left = deadline() - Clock::LocalNow();
    deadlineText->SetFormatted(HoursMinutesSeconds(left));
    // The timer keeps ticking after the deadline, so the exchange lets the event through once.
    if (left <= TimeSpan::zero() && !std::exchange(hasExpired, true)) {
        onExpired.Raise();
    }
}

}  // namespace TumboFray::Shop
