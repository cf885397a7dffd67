/*
 * Checks how play is divided into sessions and what the user data counts across launches, while
 * the tests move time on by running, suspending, quitting or killing the game. A long pause ends a
 * session at once on resuming, but a killed one is reported by the next launch. The last two tests
 * look at the user data alone: the install day and the device type.
 */
#include "analytics/analytics_test.h"
#include "analytics/module/analytics_user_data.h"
#include "engine/core/dates.h"

using namespace std::chrono_literals;
using Corvex::Analytics::AnalyticsUserData;

namespace {

class LaunchSessionsTest : public AnalyticsModuleTest {
protected:
    void SuspendFor(double seconds) {
        engine->SetSuspended(true);
        engine->Step(seconds);
        engine->SetSuspended(false);
    }

    /// The lengths of the sessions that were reported as completed in this run.
    std::vector<double> Lengths() const {
        std::vector<double> lengths;
        for (const Bundle& event : Sent()) {
            if (event["event"].AsString() == "LAUNCH_SESSION_COMPLETED") {
                lengths.push_back(event["data"]["session_time"].AsDouble());
            }
        }
        return lengths;
    }

    static int Count(const char* key) { return std::get<int>(AnalyticsModule::GetUserData(key)); }
};

TEST_F(LaunchSessionsTest, CountsSessionsAndDaysAcrossLaunches) {
    const struct {
        TimeSpan downtime;
        int duringDay;
        int activeDays;
        int daysAfterInstall;
    } launches[] = {{0h, 1, 0, 0}, {1h, 2, 0, 0}, {19h, 1, 1, 0}, {5h, 2, 1, 1}, {72h, 1, 2, 4}};
    // Each downtime precedes its launch, so the launches fall 0, 1, 20, 25 and 97 hours after the
    // install. Days after install are full 24 hours: 0, 0, 0, 1 and 4. Active days go by the
    // calendar: at 20 hours the date has changed, so the count rises and the sessions of the day
    // restart at 1.
    int session = 0;
    for (const auto& launch : launches) {
        Quit(launch.downtime);
        StartUngated();
        EXPECT_EQ(Sent().size(), ++session == 1 ? 2U : 1U) << "a quit leaves no session to end";
        EXPECT_EQ(Sent().back()["data"]["session_during_day"].AsInt(), launch.duringDay);
        EXPECT_EQ(Count("session"), session);
        EXPECT_EQ(Count("active_days_after_install"), launch.activeDays);
        EXPECT_EQ(Count("days_after_install"), launch.daysAfterInstall);
    }
}

TEST_F(LaunchSessionsTest, OnlyAPauseOverTheLimitEndsTheSessionAndThatAtThePause) {
    StartUngated();
    Run(2);
    SuspendFor(300);
    Tracker().interruptionToken.isActive = true;
    SuspendFor(1000);
    EXPECT_EQ(Count("session"), 1);

    Tracker().interruptionToken.isActive = false;
    SuspendFor(301);
    EXPECT_EQ(Count("session"), 2);
    // 2 s of play and the pauses of 300 and 1000 s make 1302; the 301 s pause that ends the
    // session is left out.
    EXPECT_EQ(Lengths(), std::vector{1302.0});
}

TEST_F(LaunchSessionsTest, AKilledSessionEndsAtItsLastEventNotAtAnEarlierSessionsPause) {
    StartUngated();
    SuspendFor(400);
    Run(7);
    Track("last sign of life");
    Run(3);
    Kill(1h);
    StartUngated();
    // The 400 s pause opened a second session, whose last event came 7 s in. The 3 s after it are
    // lost, and the first session was reported in the run before.
    EXPECT_EQ(Lengths(), std::vector{7.0});
}

TEST_F(LaunchSessionsTest, TimeSpentIsScaledTimeAndAddsUpOverRuns) {
    StartUngated();
    Run(3.5);
    Time::SetScale(0);
    Run(5);
    Quit();
    StartUngated();
    Run(2.5);
    // 5 and not 6, though 3.5 + 2.5 s were run: a fraction of a second is not carried into the
    // next run. The time at scale 0 adds nothing.
    EXPECT_EQ(Count("time_spent_in_game"), 5);
}

TEST_F(LaunchSessionsTest, TheCohortIsTheInstallDay) {
    const struct {
        const char* day;
        int dayNumber;
        int weekday;
        int week;
    } days[] = {{"2026-03-01", 60, 7, 9},
                {"2026-03-02", 61, 1, 10},
                {"2023-01-01", 1, 7, 1},
                {"2023-01-02", 2, 1, 2},
                {"2012-12-31", 366, 1, 54}};
    // Weeks start on Monday, and week 1 is the one with New Year's Day, however short. In a leap
    // year that starts on a Sunday, week 2 begins on day 2, and day 366, 52 weeks later, falls in
    // week 54.
    for (const auto& [day, dayNumber, weekday, week] : days) {
        Clock::Use(SimulatedClock::Start(*Dates::Parse(day) + 23h));
        AnalyticsUserData record;
        record.InitializeUserData();
        EXPECT_EQ(std::tie(record.cohortDay, record.cohortDayNumber, record.cohortWeekday,
                           record.cohortWeekNumber),
                  std::tuple(day, dayNumber, weekday, week));
    }
    EXPECT_EQ(Corvex::Analytics::ToCode(DateTime()), 5'233'041'986'427'387'904);
}

TEST_F(LaunchSessionsTest, OnlyAScreenKnownToBeSmallIsAPhone) {
    const std::pair<Device::Display, const char*> screens[] = {
        {{1080, 1920, 440}, "phone"}, {{1600, 2560, 320}, "tab"}, {{}, "tab"}};
    for (const auto& [display, type] : screens) {
        phone->display = display;
        EXPECT_EQ(AnalyticsUserData::GetDeviceType(), type);
    }
}

}  // namespace
