/*
 * Times the bonus match and pays out its coins. `Play` stamps the start into the player's record,
 * and `CountDown` measures the cooldown from that stamp by the server clock. The cooldown's length
 * comes from the settings asset and is also handed to the match screen, so both work with the same
 * number. Login supplies the registration day, which `IsNotDayZero` needs.
 */
#include "meta/modules/gold_candy_madness_module.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "arena/modes/gold_madness/gold_madness_screen.h"
#include "backend/login/store_readers.h"
#include "backend/records/user_balance.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "services/cloud/gamer.h"

REGISTER(GoldCandyMadnessSettings)

namespace GoldCandyMadness {

using ServerClock = BackendSystem::DateAndTimeViewer;

DateTime UserGoldCandyMadnessValue::LastPlayed() const {
    // An empty or unreadable stamp gives the default time, so the cooldown counts as over.
    return Dates::Parse(lastPlayed).value_or(DateTime());
}

namespace {

/// The bonus match sets its next time by this feature's cooldown.
[[maybe_unused]] const bool kGivesTheCoolDown =
    (GoldMadnessScreen::coolDown.Connect({.hours = GoldCandyMadnessModule::CoolDownInHours}), true);

}  // namespace

int GoldCandyMadnessModule::CoolDownInHours() {
    return LoadModuleSettings<GoldCandyMadnessSettings>(
               "Gold Candy Madness/Gold Candy Madness Settings")
        .coolDownInHours;
}

TimeSpan GoldCandyMadnessModule::CountDown() const {
    // With 6 hours of cooldown and a start at 10:00, this gives 2 hours at 14:00 and minus 1 hour
    // at 17:00.
    return userValue.LastPlayed() + std::chrono::hours(CoolDownInHours()) -
           ServerClock::GetUtcNow();
}

bool GoldCandyMadnessModule::IsNotDayZero() const {
    // Both sides are cut to the day, so calendar days count and not spans of 24 hours: an account
    // made at 23:50 passes ten minutes later.
    return Dates::WholeDaysBetween(RegisterDate, Dates::DayOf(ServerClock::GetUtcNow())) > 0;
}

void GoldCandyMadnessModule::Play(BackendAnswer onResolved, BackendFailure onRejected) {
    // The cache changes before the store answers, so `CountDown` starts again at once, even if the
    // write is then rejected.
    userValue.lastPlayed = Dates::ToHttp(ServerClock::GetUtcNow());
    BackendSystem::WriteUserValues({UserGoldCandyMadnessValue::KEY, ToBundle(userValue),
                                    std::move(onResolved), std::move(onRejected)});
}

void GoldCandyMadnessModule::GiveReward(int coins, Callback<> onComplete) {
    BackendSystem::PostUntilStored(Currency::SOFT_CURRENCY, coins, "Gold Candy Madness",
                                   std::move(onComplete));
    // Tracked as soon as the payment is sent, without waiting for `onComplete`.
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(
        GoldCandyMadnessCollectedEvent{.coins = coins});
}

}  // namespace GoldCandyMadness

namespace {

[[maybe_unused]] const bool readsGoldCandyMadness =
    StoreReaders::RegisterMember<&GoldCandyMadness::GoldCandyMadnessModule::LoadUserValue>(
        StoreReader::GoldCandyMadness);
// The player's first day counts from the account's registration.
[[maybe_unused]] const bool readsLogin = StoreReaders::RegisterLogin([](const Gamer& player) {
    GoldCandyMadness::GoldCandyMadnessModule::Instance()->RegisterDate =
        Dates::DayOf(player.RegisterTime());
});

}  // namespace
