/*
 * Draws the shop's limited offer and its row of week chests. The page hands Init a click callback
 * and calls Refresh with the mode and the chest states, while Tick runs as a routine that rewrites
 * the remaining time each second. The deadline is counted from the date on which the offer was
 * seen.
 */
#include "meta/shop/limited_time_offer.h"

#include "backend/records/user_offers.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "backend/viewers/user_offers_viewer.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/sound/sound_so.h"

namespace TumboFray::Shop {

REGISTER(WeekChestCell)

namespace {

constexpr const char* kOfferKey = "SpiderChest";
constexpr std::chrono::days kOfferLength{7};

}  // namespace

void WeekChestCell::Init(Callback<int> onButtonClicked, int id) {
    dayText->SetFormatted(id + 1);
    // Running Init again replaces the click handler instead of adding a second.
    claimButton->OnClick.Clear();
    claimButton->OnClick.Add(this, [this, onButtonClicked, id] {
        if (sfxSo) {
            sfxSo->PlaySound();
        }
        onButtonClicked(id);
    });
}

void WeekChestCell::SetState(WeekChestState state) {
    claimButton->GetEntity()->SetActive(state == WeekChestState::Ready);
    claimedIcon->SetActive(state == WeekChestState::Claimed);
    blackOverlay->SetActive(state != WeekChestState::Ready);
}

DateTime LimitedTimeOffer::GetSpiderChestDeadLine() {
    const auto& entries = BackendSystem::UserOffersViewer::userOffers().entries;
    const auto entry = std::ranges::find(entries, kOfferKey, &UserOffers::Entry::key);
    const std::optional<DateTime> seen =
        entry == entries.end() ? std::nullopt : Dates::Parse(entry->seenDate);
    // Seen on the 1st at 10:00, the offer ends on the 8th at 10:00; without a readable date the
    // default value counts as long past.
    return seen ? *seen + kOfferLength : DateTime();
}

void LimitedTimeOffer::Init(const Callback<int>& onClick) const {
    for (int id = 0; id < std::ssize(weekChestCells); ++id) {
        weekChestCells[id]->Init(onClick, id);
    }
}

void LimitedTimeOffer::Refresh(Mode mode, std::span<const WeekChestState> chestStates) const {
    if (offer) {
        // Mode::Expired matches neither panel, so it hides both.
        offer->SetActive(mode == Mode::Available);
    }
    if (purchased) {
        purchased->SetActive(mode == Mode::Purchased);
    }
    // Stops at the shorter length, so cells without a state keep their look.
    for (size_t i = 0; i < std::min(weekChestCells.size(), chestStates.size()); ++i) {
        weekChestCells[i]->SetState(chestStates[i]);
    }
}

Routine LimitedTimeOffer::Tick() const {
    const DateTime deadline = GetSpiderChestDeadLine();
    while (true) {
        const TimeSpan left =
            std::max(deadline - BackendSystem::DateAndTimeViewer::GetUtcNow(), TimeSpan::zero());
        // 50 hours and 30 minutes left split into 2 days, 2 hours and 30 minutes; the seconds are
        // dropped.
        const auto days = std::chrono::floor<std::chrono::days>(left);
        const std::chrono::hh_mm_ss rest(left - days);
        RefreshDeadline(static_cast<int>(days.count()), static_cast<int>(rest.hours().count()),
                        static_cast<int>(rest.minutes().count()));
        co_await Seconds(1);
    }
}

void LimitedTimeOffer::RefreshDeadline(int days, int hours, int mins) const {
    deadlineText->SetFormatted(days, hours, mins);
}

}  // namespace TumboFray::Shop
