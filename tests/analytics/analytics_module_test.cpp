/*
 * Drives the analytics module through whole runs and checks which events leave, in what order and
 * in what form. An event raised by a test or by the module waits in a stored queue until the
 * module is ready and attribution has arrived or its wait has ended; the tests then read it back
 * with Sent and Names, or from a Firebase double kept in memory. Quit and Kill replace the engine
 * and delete the file of sent events, so expectations after them see the new run alone, while
 * stored settings carry over.
 */
#include <thread>

#include "analytics/analytics_test.h"

using namespace std::chrono_literals;
using Corvex::Analytics::EProgressionEvent;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* FIRST = "LAUNCH_FIRST_TIME";
constexpr const char* STARTED = "LAUNCH_SESSION_STARTED";
constexpr const char* COMPLETED = "LAUNCH_SESSION_COMPLETED";
constexpr const char* ATTRIBUTED = "INSTALL_PARAMETERS_RECEIVED";

TEST_F(AnalyticsModuleTest, WithoutAttributionEventsWaitAndThenLeaveOneAFrameInOrder) {
    Start("maxWaitForInstallParameters: 2.9");
    EXPECT_TRUE(AnalyticsModule::isInitialized());
    Track("queued", {{"n", 3}, {"yes", true}, {"none", {}}});
    // Names reads the amplitude events, and this one must never turn up among them.
    Track("for nobody", {}, static_cast<Endpoint>(1));
    Run(1.9);
    // Steps frame by frame to catch the moment of release: with 2.9 configured, the first event is
    // still expected between 2 and 2.1 seconds.
    while (Sent().empty()) {
        ASSERT_LT(Time::Now(), 2.1F);
        Step();
    }
    EXPECT_GE(Time::Now(), 2);
    EXPECT_THAT(Names(), ElementsAre(FIRST));

    // The gate is open by now, but the queue is not empty, so this event has to join its end
    // instead of overtaking "queued".
    Track("behind the queue");
    Step();
    EXPECT_THAT(Names(), ElementsAre(FIRST, STARTED));
    Step(3);
    Track("direct", {{"n", 3}});
    ASSERT_THAT(Names(), ElementsAre(FIRST, STARTED, "queued", "behind the queue", "direct"));
    // Waiting in the queue turns values into text, so 3 becomes "3" and true becomes "True", while
    // null stays null. The direct event below keeps 3 as a number.
    EXPECT_EQ(Sent()[2]["data"].ToJson(), R"({"n":"3","yes":"True","none":null})");
    EXPECT_EQ(Sent()[4]["data"].ToJson(), R"({"n":3})");
}

TEST_F(AnalyticsModuleTest, EventsQueuedBeforeAKillAreSentOnceAfterTheRestart) {
    Start();
    Track("before");
    Kill();
    Start();
    Track("after");
    Run(11);
    // The killed session is closed only by the next start, which is why COMPLETED stands between
    // "before" and the second STARTED. FIRST is not repeated.
    EXPECT_THAT(Names(), ElementsAre(FIRST, STARTED, "before", COMPLETED, STARTED, "after"));

    Kill();
    StartUngated();
    Run(1);
    EXPECT_THAT(Names(), ElementsAre(COMPLETED, STARTED));
}

TEST_F(AnalyticsModuleTest, TheFirstAttributionOpensTheGateForGoodAndIsNeverOverwritten) {
    Start();
    // The callback runs on another thread, and join makes sure it has returned before frames go
    // on.
    std::thread(adjust->attribute, AdjustAttribution{.network = "Instagram Installs"}).join();
    Run(0.5);
    EXPECT_THAT(Names(), ElementsAre(FIRST, STARTED, ATTRIBUTED));
    EXPECT_THAT(Names("adjust"), ElementsAre(ATTRIBUTED));

    adjust->attribute({.network = "Other", .costAmount = 1.5, .m_haveCost = true});
    Step(2);
    Quit();
    Start();
    // No frame has run since Start, so this event can be there only because the stored attribution
    // already opened the gate.
    const Bundle user = Sent().at(0)["user"];
    EXPECT_EQ(user["adjust_network_init"].AsString(), "Instagram Installs");
    EXPECT_EQ(user["adjust_network_act"].AsString(), "Other");
    EXPECT_EQ(user["media_source"].AsString(), "Facebook Ads");
    EXPECT_EQ(user["adjust_costAmount_act"].AsDouble(), 1.5);
    // The first attribution carried no cost, so the field is left out rather than sent as 0.
    EXPECT_FALSE(user.Has("adjust_costAmount_init"));
    EXPECT_EQ(user["install_parameters_updated"].AsString(), "2026-03-04");

    // Each snapshot is stored field by field in this order, its cost with whether it had one.
    const std::string stored = StoredSettings::GetString("Analytics_InstallParameters");
    EXPECT_EQ(Bundle::Parse(stored).value()["m_adjustAct"].ToJson(),
              R"({"adid":"","network":"Other","adgroup":"","campaign":"","creative":"",)"
              R"("clickLabel":"","trackerName":"","trackerToken":"","costType":"",)"
              R"("costAmount":1.5,"costCurrency":"","m_suffix":"act","m_haveCost":true})");
    EXPECT_FALSE(Bundle::Parse(stored).value()["m_adjustInit"]["m_haveCost"].AsBool(true));
}

TEST_F(AnalyticsModuleTest, EventsRaisedWhileTheAdvertisingIdIsAwaitedFollowTheSessionsFirst) {
    phone->hasAdvertisingId = true;
    StartUngated();
    Track("early");
    // A second call while the identifier is pending must neither finish the start nor raise the
    // session events twice.
    AnalyticsModule::Initialize();
    Run(1);
    EXPECT_FALSE(AnalyticsModule::isInitialized());

    phone->answerAdvertisingId({.identifier = "ad-1", .isTrackingEnabled = true});
    EXPECT_THAT(Names(), ElementsAre(FIRST, "early", STARTED));

    Quit();
    StartUngated();
    // The phone has not answered in this run, so the value comes from what the previous one
    // stored.
    EXPECT_EQ(AnalyticsModule::GetUserData("idfa_gaid"), PropertyValue("ad-1"));
}

TEST_F(AnalyticsModuleTest, AnIdentifierThatMayNotBeUsedIsNotAndIsAskedForAgain) {
    phone->hasAdvertisingId = true;
    // Three unusable answers: tracking is switched off, an error text comes with the identifier,
    // or the identifier is blank.
    for (const Device::AdvertisingId& answer :
         {Device::AdvertisingId{"ad-1", false}, {"ad-1", true, "no service"}, {"  ", true}}) {
        StartUngated();
        // Still waiting on each pass, which shows that the rejected answer before it was not kept
        // as final.
        EXPECT_FALSE(AnalyticsModule::isInitialized());
        phone->answerAdvertisingId(answer);
        EXPECT_EQ(Sent().at(0)["user"]["idfa_gaid"].AsString(),
                  "00000000-0000-0000-0000-000000000000");
        Quit();
    }
}

TEST_F(AnalyticsModuleTest, DamagedRecordsNeverBlockTheStart) {
    // In turn: text cut off midway, a list where an object belongs, nesting deep enough to exhaust
    // a recursive parser, and valid JSON with wrong types, keys without values and a duplicate
    // key.
    const std::string damage[] = {
        "{\"m_data\": [{\"eventName\": \"tor",
        "[1, 2]",
        std::string(100'000, '['),
        R"({"storedSettingsKey": "GamerId", "m_haveBeenReceived": true, "list": 3, "m_data": [7,
            {"eventName": "uneven", "m_eventDataKeys": ["a"]},
            {"eventName": "twice", "m_userDataKeys": ["a", "a"], "m_userDataValues": ["", ""]}]})",
    };
    for (const std::string& text : damage) {
        for (const char* key : {"Analytics_Events_To_Track", "Analytics_InstallParameters",
                                "AnalyticsModule_User_Data", "PROGRESSION_EVENTS_TRACKED_KEY"}) {
            StoredSettings::SetString(key, text);
        }
        Start();
        adjust->attribute({});
        Run(0.5);
        EXPECT_THAT(Names(), ElementsAre(FIRST, STARTED, ATTRIBUTED)) << text.substr(0, 40);
        // The last text names GamerId as its own storage key; obeying it would write the record
        // over an unrelated setting.
        EXPECT_FALSE(StoredSettings::HasKey("GamerId"));
        Quit();
    }
}

TEST_F(AnalyticsModuleTest, ReadsAQueueThatAnEarlierVersionStored) {
    // These field names lack the m_ prefix seen in the damaged record above, and must be read all
    // the same.
    StoredSettings::SetString("Analytics_Events_To_Track", R"({"m_data": [{"eventName": "old",
        "eventDataKeys": ["k"], "eventDataValues": ["v"], "endPoint": 0}]})");
    StartUngated();
    Run(0.5);
    EXPECT_EQ(Sent().at(0)["data"]["k"].AsString(), "v");
}

TEST_F(AnalyticsModuleTest, FirebaseGetsNumbersAsNumbersAndOnlyOnceItsCheckHasPassed) {
    struct SlowFirebase : FirebaseLibrary {
        void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override {
            finishCheck = std::move(done);
        }
        void LogEvent(const std::string&, const Properties& data) override {
            logged.push_back(data);
        }
        std::function<void(const DependencyStatus&)> finishCheck;
        std::vector<Properties> logged;
    };
    // "42" is wholly numeric and becomes 42.0, whereas "4x" stays text. The space in a key becomes
    // an underscore, and null becomes a marker string.
    const Properties data = {{"two words", "42"}, {"text", "4x"}, {"flag", true}, {"none", {}}};
    const Properties converted = {{"two_words", 42.0},
                                  {"text", "4x"},
                                  {"flag", "True"},
                                  {"none", "__ANALYTICS_MODULE_NULL_VALUE"}};
    for (const bool isAvailable : {true, false}) {
        const auto firebase = std::make_shared<SlowFirebase>();
        // Must be set before the start, because Start is what installs the services.
        services.firebase = firebase;
        StartUngated("enableFirebaseAndroid: true");
        Track("held", data, Endpoint::FIREBASE);
        EXPECT_THAT(firebase->logged, IsEmpty());
        firebase->finishCheck({.isAvailable = isAvailable});
        Track("later", data, Endpoint::FIREBASE);
        // A passed check releases the held event and lets the later one through, giving 2; a
        // failed one drops both, giving 0.
        EXPECT_EQ(firebase->logged, std::vector(isAvailable ? 2 : 0, converted));
        Quit();
    }
}

TEST_F(AnalyticsModuleTest, AProgressionEventIsReportedOnceAndOnlyInTheFirstDays) {
    // Downtimes add up over the calls: the reports fall at about 0, 1, 95 and 96 hours. The second
    // is refused as a repeat, the third still counts, and the fourth, though new, comes too late.
    const auto report = [&](EProgressionEvent event, TimeSpan downtime) {
        Quit(downtime);
        Start("maxWaitForInstallParameters: 0");
        Tracker().TrackProgressionEvent(event, {{"none", {}}});
        Run(0.5);
        return Sent("adjust");
    };
    const std::vector<Bundle> first = report(EProgressionEvent::D3PROGRESSION_TOP_5, 0h);
    ASSERT_THAT(EventNames(first), ElementsAre("D3PROGRESSION_TOP_5"));
    EXPECT_EQ(first[0]["data"]["none"].AsString(), "null");
    EXPECT_EQ(report(EProgressionEvent::D3PROGRESSION_TOP_5, 1h).size(), 0U);
    EXPECT_EQ(report(EProgressionEvent::D3PROGRESSION_TOP_20, 94h).size(), 1U);
    EXPECT_EQ(report(EProgressionEvent::D3PROGRESSION_TOP_50, 1h).size(), 0U);
}

}  // namespace
