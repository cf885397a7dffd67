/*
 * Checks writing a moment as text and reading it back against two fixed moments of 3 April 2026.
 * Texts that are no date have to give an empty result.
 */
#include "engine/core/date_text.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {
const DateTime kMidnight = sys_days(2026y / April / 3);
const DateTime kEvening = kMidnight + 18h + 30min + 5s;
}  // namespace

TEST(DateText, WritesEachForm) {
    EXPECT_EQ(DateText::Http(kEvening), "Fri, 03 Apr 2026 18:30:05 GMT");
    EXPECT_EQ(DateText::Iso(kEvening + 25ms), "2026-04-03T18:30:05.025Z");
    EXPECT_EQ(DateText::Day(kEvening), "2026-04-03");
}

TEST(DateText, AssumesTheOffsetOnlyForTextsWithoutAZone) {
    // A zone in the text wins: 13:00:05 at -05:30 is 18:30:05. Without one the two hours are
    // subtracted, so the bare day starts at 22:00 the evening before. Digits past the milliseconds
    // are dropped.
    const std::pair<const char*, DateTime> cases[] = {
        {"Fri, 03 Apr 2026 18:30:05 GMT", kEvening},
        {"2026-04-03T18:30:05.0251234Z", kEvening + 25ms},
        {"2026-04-03T13:00:05-05:30", kEvening},
        {"2026-04-03 20:30:05", kEvening},
        {"2026-04-03", kMidnight - 2h},
    };
    for (const auto& [text, moment] : cases) {
        EXPECT_EQ(DateText::Parse(text, 2h), moment) << text;
    }
}

TEST(DateText, RejectsWhatIsNoDate) {
    for (const char* text : {"", "soon", "2026-02-30", "2026-4-3", "2026-04-03T24:00:00Z",
                             "2026-04-03x", "Fri, 03 Foo 2026 18:30:05 GMT", "Fri, 03 Apr 2026"}) {
        EXPECT_FALSE(DateText::Parse(text)) << text;
    }
}
