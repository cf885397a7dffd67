/*
 * Follows a player's session with the backend: calls without a login, failed and retried requests,
 * the cache compared with a fresh login, pings, messages and the clocks. `Session` tests talk to
 * the rig's backend, whose answers come later, so they call `Settle` or `Wait` before checking;
 * the `OfflineSession` test gets its answers at once. Failures are queued with `FailNext` ahead of
 * the calls they are meant for. Callbacks carry an owner, and one whose owner is gone is not
 * called.
 */
#include "backend/controllers/date_and_time_controller.h"
#include "backend/controllers/events_controller.h"
#include "backend/controllers/user_balance_controller.h"
#include "backend/midnight_timer.h"
#include "backend/records/user_records.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "backend/viewers/transactions_viewer.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/core/dates.h"
#include "foundation/game_globals.h"
#include "support/account_test.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

using ServerClock = BackendSystem::DateAndTimeViewer;
using Balance = BackendSystem::UserBalanceViewer;

class Session : public AccountTest {
protected:
    /// Collects the arguments of every request for the operation from now on.
    void Watch(const std::string& operation) {
        // Returning no error lets the request go on to the backend. The backend has one
        // `intercept`, so a second `Watch` replaces the first.
        rig->Backend().intercept = [this, operation](const CloudRequest& request) {
            if (request.operation == operation) {
                seen.push_back(request.arguments);
            }
            return std::optional<CloudError>();
        };
    }

    std::vector<Bundle> seen;
};

using OfflineSession = GameTest;

TEST_F(OfflineSession, CallsSucceedAtOnceWithAnAbsentValue) {
    Launch({.firstScene = ""});
    int completed = 0;
    // Goes up only for a null value, so a count of 5 means four null answers and one successful
    // rename.
    const BackendAnswer count{Owner::App(), [&](const Bundle& it) { completed += it.IsNull(); }};
    BackendSystem::InvokeUserBatch("GetTime", count);
    BackendSystem::InvokeUserBatchWithParams("Ping", Bundle::EmptyObject(), count);
    BackendSystem::WriteUserValues({.key = "KEY", .value = 1, .onResolved = count});
    BackendSystem::MakeTranscation(Json("{'Gem': -50}"), "", count, {});
    BackendSystem::SetDisplayName({"Mochi", {Owner::App(), [&] { ++completed; }}});

    EXPECT_EQ(completed, 5);
    // The transaction still takes effect in the cache: 50 gems spent out of 88 leave 38.
    EXPECT_EQ(Balance::GetGemCount(), 38);
    EXPECT_EQ(BackendSystem::TransactionsViewer::GetTransactionGroup().gems.spent, 50);

    // The same call now takes the error path, and the count of successes stays at 5.
    BackendSystem::isSimulateError = true;
    CloudError error;
    BackendSystem::InvokeUserBatchWithParams("Ping", {}, count,
                                             {Owner::App(), [&](auto it) { error = it; }});
    EXPECT_EQ(error.code, CloudErrorCode::NotLoggedIn);
    EXPECT_EQ(completed, 5);
}

TEST_F(Session, ARefusedOrNamelessBatchFailsOnce) {
    LogRecorder log;
    int failures = 0;
    for (const char* name : {"NoSuchBatch", ""}) {
        BackendSystem::InvokeUserBatch(name, {Owner::App(), [](const Bundle&) { FAIL(); }},
                                       {Owner::App(), [&] { ++failures; }});
    }
    Settle();
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(log.text, HasSubstr("Could not invoke user batch: BadParameters ("));
}

TEST_F(Session, TheCacheFollowsTheLedgerEvenWhenTheAskerIsGone) {
    const int before = Balance::GetCoinCount();
    int announced = 0;
    BackendSystem::UserBalanceController::onCoinAdjusted.Add(Owner::App(),
                                                             [&](int it) { announced = it; });
    {
        // The screen is destroyed before the answer arrives, so its callback must stay silent. The
        // coins reach the cache all the same, and `onCoinAdjusted` passes the new total, not the
        // 25 gained.
        const Object screen;
        BackendSystem::TransactCoins(25, "gift", {&screen, [] { FAIL(); }}, {});
    }
    Settle();
    EXPECT_EQ(announced, before + 25);
    ExpectCacheEqualsFreshLogin();
}

// The comparison has to work in both directions: the gem and Blue are extra in the cache, the map
// cycle is extra in the store.
TEST_F(Session, TheCacheCheckNoticesWhatOnlyOneSideHas) {
    BackendSystem::UserBalanceController::AdjustGems(1);
    BackendSystem::AddCharacter("Blue");
    Stored().SetValue("USER_MAP_CYCLE", "{'payload': {'seen': 3}}");
    using testing::StartsWith;
    EXPECT_THAT(CacheDifferences(*rig),
                testing::ElementsAre(StartsWith("Gem"), StartsWith("USER_CHARACTERS"),
                                     StartsWith("USER_MAP_CYCLE")));
}

TEST_F(Session, ASecondLoginDoublesNeitherTheTotalsNorTheMessages) {
    BackendSystem::TransactCoins(-30, "", {}, {});
    Settle();
    const auto totals = BackendSystem::TransactionsViewer::GetTransactionGroup();
    // Totals that were added to at login, and not built anew, would show 60 coins spent here.
    LogIn(*rig);
    EXPECT_EQ(BackendSystem::TransactionsViewer::GetTransactionGroup().coins.gained,
              totals.coins.gained);
    EXPECT_EQ(BackendSystem::TransactionsViewer::GetTransactionGroup().coins.spent, 30);

    // A handler registered again by the second login would count this one message twice.
    int rejections = 0;
    BackendSystem::OnReceivedRejection.Add(Owner::App(), [&] { ++rejections; });
    BackendSystem::EventsController::SendEvent(BackendSystem::GamerId(),
                                               Json("{'Match Invitation Rejection': 'Rejected'}"));
    rig->Wait(2);
    EXPECT_EQ(rejections, 1);
}

// A type without a handler is logged, while `match.move` is passed over in silence.
TEST_F(Session, OddMessagesAreDropped) {
    LogRecorder log;
    for (const char* message :
         {"'text'", "[1]", "{}", "{'type': 'match.move'}", "{'type': 'odd'}"}) {
        BackendSystem::EventsController::EventHandler(Json(message));
    }
    EXPECT_THAT(log.text, HasSubstr("no handle for odd"));
    EXPECT_THAT(log.text, testing::Not(HasSubstr("no handle for match.move")));
}

// Both pings fall in the first 11 seconds; with the time scale at 0, the next 11 seconds add none.
TEST_F(Session, PingsWithItsStatusWhileGameTimeRuns) {
    Watch("batch.Ping");
    GameGlobals::status = UserStatus::In_Game;
    rig->Wait(11);
    Time::SetScale(0);
    rig->Wait(11);
    EXPECT_EQ(seen, std::vector(2, Json("{'status': 'In_Game'}")));
}

// Retries absorb three failed profile writes and one failed values write. The change must still be
// counted once, and the cache must hold the new name by the time success is reported.
TEST_F(Session, ARenameIsRetriedUntilBothHalvesAreStored) {
    rig->Backend().FailNext("profile.write", 3);
    rig->Backend().FailNext("values.write", 1);
    int successes = 0;
    BackendSystem::SetDisplayName({"Mochi", {Owner::App(), [&] {
                                                 ++successes;
                                                 EXPECT_EQ(BackendSystem::DisplayName(), "Mochi");
                                             }}});
    Settle();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Stored().Value("USER_RECORDS")["nameChange"], 1);
    ExpectCacheEqualsFreshLogin();
}

// Starts two seconds before a Saturday: 23:59:58 plus 3.5 seconds is 00:00:01.5, printed without
// the fraction. The unreadable text is refused and leaves the loaded time standing.
TEST_F(Session, TheServerClockIgnoresTheDeviceAndTheTimeScale) {
    ASSERT_TRUE(BackendSystem::DateAndTimeController::Load("2030-01-04T23:59:58Z"));
    EXPECT_FALSE(BackendSystem::DateAndTimeController::Load("later"));
    EXPECT_FALSE(ServerClock::GetIsWeekend());
    Time::SetScale(0);
    rig->Wait(3.5);
    EXPECT_EQ(Dates::ToHttp(ServerClock::GetUtcNow()), "Sat, 05 Jan 2030 00:00:01 GMT");
    EXPECT_TRUE(ServerClock::GetIsWeekend());

    // It is Saturday already, so asking for the next one, even twice, stays on the same day.
    BackendSystem::DateAndTimeController::ToNextSaturday();
    EXPECT_EQ(Dates::ToIsoDay(BackendSystem::DateAndTimeController::ToNextSaturday()),
              "2030-01-05");
}

// Three midnights pass in 72 hours, but nothing is fetched until `Resume`, and then one fetch
// serves all three.
TEST_F(Session, MidnightsPassedWhilePausedRenewTheQuestsOnceOnResuming) {
    Watch("batch.Quests_Fetch");
    rig->SkipTime(72h);
    rig->Wait(2);
    EXPECT_TRUE(seen.empty());

    MidnightTimer::Resume();
    rig->Wait(5);
    EXPECT_EQ(seen.size(), 1U);
    ExpectCacheEqualsFreshLogin();
}

TEST_F(Session, AWinUsesUpItsMapsBonusUntilTheEndOfTheNextDay) {
    UserRecordsExtensions::SetFirstWin(BackendSystem::UserRecords(), GameMode::ORB_RUSH, 2);
    BackendSystem::WriteUserRecord();
    LogIn(*rig);

    const UserRecords& records = BackendSystem::UserRecords();
    EXPECT_TRUE(records.IsFirstWinAvailable(GameMode::ORB_RUSH, 1));
    EXPECT_TRUE(records.IsFirstWinAvailable(GameMode::PAY_LOAD, 2));
    // A day passes after each check: the bonus is used up on the day of the win and the day after,
    // and is back on the second day.
    for (const bool isAvailable : {false, false, true}) {
        EXPECT_EQ(records.IsFirstWinAvailable(GameMode::ORB_RUSH, 2), isAvailable);
        rig->SkipTime(24h);
    }
}

}  // namespace
