/*
 * Checks the stored forms of a moment in both directions. Reading a time without a zone depends on
 * the clock's offset, so that test puts in a clock of its own first.
 */
#include "engine/core/dates.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr DateTime kDay = std::chrono::sys_days(2026y / 4 / 3);
constexpr DateTime kMoment = kDay + 9h + 30min + 5s;

TEST(Dates, WritesEachStoredForm) {
    EXPECT_EQ(Dates::ToHttp(kMoment + 250ms), "Fri, 03 Apr 2026 09:30:05 GMT");
    EXPECT_EQ(Dates::ToIso(kMoment + 250ms), "2026-04-03T09:30:05.250Z");
    EXPECT_EQ(Dates::ToIsoDay(kMoment), "2026-04-03");
    EXPECT_EQ(Dates::ToDayFirst(kMoment), "03/04/2026");
}

TEST(Dates, ReadsZonesAndTakesABareTimeAsLocal) {
    // The clock is fixed three hours ahead, so the bare 12:30:05 is read as 09:30:05. A day
    // without a time is not shifted and stays at midnight.
    Clock::Use({[] { return kMoment; }, [] { return TimeSpan(3h); }});
    EXPECT_EQ(Dates::Parse("Fri, 03 Apr 2026 09:30:05 GMT"), kMoment);
    EXPECT_EQ(Dates::Parse("2026-04-03T09:30:05.2504Z"), kMoment + 250ms);
    EXPECT_EQ(Dates::Parse("2026-04-03T04:00:05-05:30"), kMoment);
    EXPECT_EQ(Dates::Parse("2026-04-03 12:30:05"), kMoment);
    EXPECT_EQ(Dates::Parse("2026-04-03"), kDay);
    EXPECT_EQ(Dates::ParseDayFirst("03/04/2026"), kDay);
}

TEST(Dates, RefusesWhatIsNoDate) {
    for (const char* text : {"", "soon", "2026-02-30", "2026-4-3", "2026-04-03T24:00:00Z",
                             "2026-04-03x", "2026-04-03T09", "Fri, 03 Foo 2026 09:30:05 GMT"}) {
        EXPECT_FALSE(Dates::Parse(text)) << text;
    }
    // Day and month need two digits each, and 03/13 fails because the day comes first, which makes
    // 13 the month.
    for (const char* text :
         {"", "3/4/2026", "30/02/2026", "03/13/2026", "03/04/2026 ", "2026-04-03"}) {
        EXPECT_FALSE(Dates::ParseDayFirst(text)) << text;
    }
}

}  // namespace
