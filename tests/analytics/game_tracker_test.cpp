/*
 * Checks which events the game's tracker sends, with which properties and to which service. A test
 * calls Initialize() first, then tracks, then reads the events of one service back from the rig's
 * data folder. Two calls of SwitchEndPoint() lead by way of ADJUST to FIREBASE, which redirects
 * some events while others stay with amplitude.
 */
#include "analytics/game/my_game_analytics_tracker.h"
#include "analytics/module/analytics_module.h"
#include "foundation/reports/game_reports.h"
#include "services/storage/stored_settings.h"
#include "support/game_test.h"
#include "support/telemetry_file.h"

using Corvex::Analytics::AnalyticsModule;
using testing::ElementsAre;

namespace {

class GameTrackerTest : public GameTest {
protected:
    GameTrackerTest() { Launch({.firstScene = ""}); }

    std::vector<Bundle> Sent(const char* service = "amplitude") {
        rig->Wait(0.5);
        return SentEvents(rig->DataFolder(), service);
    }
    static MyGameAnalyticsTracker& Tracker() {
        return *MyGameAnalyticsTrackerResource::myGameAnalyticsTracker();
    }
};

TEST_F(GameTrackerTest, TheFirstLaunchIsReportedPromptlyWithEveryPropertyBeforeAnyLogin) {
    StoredSettings::SetString("LAST_LOGIN", "2026-03-02 08:58:30");
    // Tracked before Initialize(), so it is dropped and not queued: the list of names below has no
    // trace of it.
    Tracker().TrackTumboEvent(PopupShownEvent{.type = "too early to be heard"});
    AnalyticsModule::Initialize();

    const std::vector<Bundle> events = Sent();
    ASSERT_THAT(EventNames(events),
                ElementsAre("LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED",
                            "Initializing Tumbo Fray tracker!", "INSTALL_PARAMETERS_RECEIVED"));
    // Days, then hours, minutes and seconds: 2 days and 3:01:30 after the stored 08:58:30 is
    // 12:00:00, when the session starts.
    EXPECT_EQ(events[1]["data"]["time_since_last"].AsString(), "2.03:01:30");
    EXPECT_FALSE(events[0]["data"].Has("time_since_last"));

    // The session's, the game's, the consent's and the attribution's.
    EXPECT_EQ(events[0]["user"].AsObject().size(), 17U + 40 + 3 + 21);
    EXPECT_THAT(events[0]["user"]["config"].AsString(),
                testing::MatchesRegex("OfferPopupGamesPlayedCount:[369]\nsingle_player_only:True\n"
                                      "first_game_mode:Orb Rush\n"));
}

TEST_F(GameTrackerTest, ShortcutsFollowTheSwitchedEndpointAndRecordsDoNot) {
    AnalyticsModule::Initialize();
    EXPECT_EQ(Tracker().SwitchEndPoint(), "ADJUST");
    EXPECT_EQ(Tracker().SwitchEndPoint(), "FIREBASE");
    Tracker().Track_CHARACTER_NEW_UNLOCKED("Boo");
    // Called for its half-second wait alone, so that the unlock goes out before the next event is
    // tracked.
    Sent();
    Tracker().TestEvent();

    EXPECT_THAT(EventNames(Sent("firebase")), ElementsAre("CHARACTER_NEW_UNLOCKED"));
    // The endpoint is still FIREBASE, yet this event is found under amplitude, and the firebase
    // list above holds the shortcut alone.
    EXPECT_EQ(Sent().back()["event"].AsString(), "CHEST_NEW_OPENED");
    EXPECT_EQ(Sent().back()["data"].ToJson(), R"({"isFree":false,"reason":"B","chest_type":"A"})");
}

TEST_F(GameTrackerTest, ReportsFromBelowAnalyticsTakeTheRoadsOfTheTrackersOwn) {
    AnalyticsModule::Initialize();
    Tracker().SwitchEndPoint();
    Tracker().SwitchEndPoint();
    // A keyed report follows the switched endpoint as the tracker's shortcuts do, whereas the
    // typed one sent below stays with amplitude.
    GameReports::SendKeyed("SHOP_PURCHASE_SHOPITEM", {{"name", "Chest"}, {"cost_type", "gems"}});
    Sent();
    GameReports::Send(PopupPressedEvent{.type = "Out of gems", .result = "closed"});

    const std::vector<Bundle> keyed = Sent("firebase");
    ASSERT_THAT(EventNames(keyed), ElementsAre("SHOP_PURCHASE_SHOPITEM"));
    EXPECT_EQ(keyed[0]["data"].ToJson(), R"({"name":"Chest","cost_type":"gems"})");
    EXPECT_EQ(Sent().back()["event"].AsString(), "POPUP_POPUP_PRESSED");
    EXPECT_EQ(Sent().back()["data"].ToJson(), R"({"type":"Out of gems","result":"closed"})");
}

}  // namespace
