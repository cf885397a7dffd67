/*
 * Picks, rolls and stores the player's deals of the day and keeps them in the shared cache. An
 * update reads the player's store, looks today's date up in the stored record, and then caches the
 * record as it is, brings a kept day back or rolls a new day from the game's tables. Deals that
 * were rolled or brought back are written to the player's store first and cached only when that
 * write is answered. Success shows only in the cache, which the getters read; failures go to
 * `onError`.
 */
#include "backend/backend_cache.h"
#include "backend/shop/daily_deal_roller.h"
#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "services/cloud/cloud.h"
#include "services/cloud/gamer.h"

namespace {

/// Nothing when the roll has all the tables that it needs.
std::optional<CloudError> MissingTables(const Bundle& gameStore) {
    // A place holds its table's name when the table is there and is empty otherwise, so the blank
    // in the error's text marks what is missing. Without GAME_SKINS alone, one of the four is
    // empty and nothing follows "skins = ".
    const auto note = [&](const char* key) { return gameStore[key].IsObject() ? key : ""; };
    const std::array<std::string_view, 4> found = {note("GAME_SHOP_DAILY_ITEMS"),
                                                   note("GAME_SHOP_RANDOM_ITEM_COSTS"),
                                                   note("GAME_SKINS"), note("GAME_EMOTES")};
    if (std::ranges::count(found, "") == 0) {
        return std::nullopt;
    }
    return CloudError{
        CloudErrorCode::LogicError,
        Format("Cannot be converted. daily = {0} random = {1} skins = {2} emotes = {3}", found[0],
               found[1], found[2], found[3])};
}

/// Deals count only once they are stored, or a restart would roll them again.
void MakeCurrent(const DailyDeals& deals, const BackendFailure& onError) {
    // The callbacks hold copies because the answer may come after this function has returned. On
    // failure the cache keeps what it had.
    BackendSystem::gamer()->SetValue(
        DailyDeals::KEY, deals.ToBundle(),
        [deals](const Bundle&) { BackendSystem::Cache().dailyDeals = deals; },
        [onError](const CloudError& error) {
            Log::Error("Could not set user data due to error: " + error.WithInformation());
            onError(error);
        });
}

void SetNewDailyDeals(const Bundle& playerStore, DailyDeals deals, DateTime today,
                      const BackendFailure& onError) {
    Log::Info("daily items set");
    // Captures copies, since the caller's references may be gone when the tables arrive, and is
    // mutable so that `deals` can take the new day.
    const auto roll = [=](const Bundle& answer) mutable {
        const Bundle& gameStore = answer["result"];
        if (const std::optional<CloudError> missing = MissingTables(gameStore)) {
            onError(*missing);
            return;
        }
        // Date and weekday both come from the moment the check began, so they agree even if the
        // answer arrives after midnight.
        DailyDeals day{.Date = Dates::ToDayFirst(today)};
        day.shopDailyItems =
            DailyDealRoller(playerStore, gameStore).RandomiseDailyItems(Dates::WeekdayOf(today));
        // One mark for each item, at the same index, all unbought: three items get three false
        // marks. `GetHasPurchased` relies on the two lists matching.
        day.hasPurchased.resize(day.shopDailyItems.size());
        deals.Begin(std::move(day));
        MakeCurrent(deals, onError);
    };
    BackendSystem::cloud()->GetGameValues(roll, onError);
}

void CheckDailyDealDates(const Bundle& playerStore, const BackendFailure& onError) {
    Log::Info("daily items check date");
    const Bundle& stored = playerStore[DailyDeals::KEY];
    std::optional<DailyDeals> deals = DailyDeals::FromStored(stored);
    // Deals turn over at the player's own midnight, unlike everything else.
    const DateTime today = Clock::LocalNow();
    const std::string day = Dates::ToDayFirst(today);

    if (!deals) {
        // A player without a record passes silently; only a record that cannot be read is logged.
        // Both start from empty deals.
        if (!stored.IsNull()) {
            Log::Warning("Unable to convert bundle to daily deals " + stored.ToJson());
        }
        SetNewDailyDeals(playerStore, {}, today, onError);
        return;
    }
    // A day keeps what was bought on it, however the device's clock is turned.
    switch (deals->Find(day)) {
        case DailyDeals::Day::Current:
            // The record is already stored in this form, so no write is needed.
            BackendSystem::Cache().dailyDeals = deals;
            return;
        case DailyDeals::Day::Kept:
            Log::Info("daily items of " + day + " are brought back");
            deals->BringBack(day);
            MakeCurrent(*deals, onError);
            return;
        case DailyDeals::Day::Forgotten:
            Log::Warning(
                Format("The device's date, {0}, is no later than {1}, whose deals are no "
                       "longer kept, so there are no daily deals today",
                       day, deals->forgottenUpTo));
            // Nothing is rolled or written here, and `onError` is not called.
            BackendSystem::Cache().dailyDeals = deals;
            return;
        case DailyDeals::Day::New:
            SetNewDailyDeals(playerStore, *std::move(deals), today, onError);
            return;
    }
}

}  // namespace

void BackendSystem::UpdateDailyDeals(BackendFailure onError) {
    if (!IsLoggedIn()) {
        onError({CloudErrorCode::NotLoggedIn, "Not logged in!"});
        return;
    }
    gamer()->GetValues(
        [onError](const Bundle& answer) { CheckDailyDealDates(answer["result"], onError); },
        onError);
}

// Null until an update has filled the cache. The pointer leads into the cache, so a later update
// changes what it shows.
const DailyDeals* BackendSystem::GetDailyDeals() {
    return Cache().dailyDeals ? &*Cache().dailyDeals : nullptr;
}

// False as well when no deals are cached or the key is not among them.
bool BackendSystem::GetHasPurchased(std::string_view itemKey) {
    const DailyDeals* deals = GetDailyDeals();
    const std::optional<size_t> index = deals ? deals->IndexOf(itemKey) : std::nullopt;
    return index && deals->hasPurchased[*index];
}
