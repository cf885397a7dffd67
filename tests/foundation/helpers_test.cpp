/*
 * Checks the small helpers for keys, friend codes, ordinals, lists, dates, enums, rewards,
 * spreadsheets and launch times, mostly at their edges. Bad input is expected to give a fallback
 * value, and in some cases a warning, which the tests count through the fixture's list.
 */
#include <limits>

#include "engine/core/dates.h"
#include "foundation/gacha_item.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/date_time_extension.h"
#include "foundation/helpers/enum_parser.h"
#include "foundation/helpers/serialization.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/launch_session.h"
#include "services/storage/stored_settings.h"
#include "support/engine_test.h"

namespace {

using Helpers = EngineTest;

TEST_F(Helpers, KeysIgnoreCaseAndEveryKindOfWhiteSpace) {
    // The second text has a tab, a no-break space, an ideographic space and a line break, so plain
    // ASCII trimming would not do.
    EXPECT_TRUE(StringExtensions::IsSameKey("Orb Rush", "\tORB\u00a0\u3000rush\n"));
    EXPECT_FALSE(StringExtensions::IsSameKey("Orb Rush", "Orb Rus"));
    EXPECT_FALSE(StringExtensions::IsSameKeyWhiteSpace("Orb Rush", "OrbRush"));
}

TEST_F(Helpers, FriendCodesGoThereAndBack) {
    // The samples cover no padding, one and two padding signs, a leading zero byte, and the signs
    // + and /.
    for (const auto& [hex, code] :
         {std::pair{"414243", "QUJD"}, {"41", "QQ=="}, {"00fbff", "APv/"}, {"fbef", "++8="}}) {
        EXPECT_EQ(String_Extentions::HexStringToBase64String(hex), code);
        EXPECT_EQ(String_Extentions::Base64StringToHexString(code), hex);
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Helpers, AMistypedFriendCodeWarnsAndIsEmpty) {
    // In turn: a wrong length, a foreign character, one letter that holds just 6 bits and so no
    // whole byte, padding in the middle, and a letter of two bytes that brings the length to four.
    const std::vector<std::string> codes = {"QUJ", "QU!D", "Q===", "Q=JD", "é=="};
    for (const std::string& code : codes) {
        EXPECT_EQ(String_Extentions::Base64StringToHexString(code), "") << code;
    }
    EXPECT_EQ(warnings.size(), codes.size());
}

TEST_F(Helpers, OrdinalsKnowTheTeens) {
    // Numbers ending in 11 to 13 take "th" whatever their last digit, and 0 gets no ending.
    for (const auto& [number, text] :
         {std::pair{0, "0"}, {1, "1st"}, {4, "4th"}, {12, "12th"}, {23, "23rd"}, {111, "111th"}}) {
        EXPECT_EQ(IntToStringExtensions::AddOrdinal(number), text);
    }
}

TEST_F(Helpers, NoIndexReachesOutsideAList) {
    const std::vector<int> list = {1, 2, 3};
    EXPECT_EQ(ArrayExtensions::Get(list, 3), 0);
    EXPECT_EQ(ArrayExtensions::GetClamped(list, -4), 1);
    EXPECT_EQ(ArrayExtensions::GetClamped(std::vector<int>(), 0), 0);
    // Looping uses the index without its sign and does not count back from the end: 4 % 3 = 1,
    // which is the element 2.
    EXPECT_EQ(ArrayExtensions::GetLoop(list, -4), 2);
    // The smallest int has no positive counterpart in int, so negating it there would overflow.
    // Its size 2147483648 % 3 = 2 gives the element 3.
    EXPECT_EQ(ArrayExtensions::GetLoop(list, std::numeric_limits<int>::min()), 3);
    int kept = 7;
    EXPECT_FALSE(ArrayExtensions::TryGet(list, -1, kept));
    // A failed TryGet leaves the caller's value as it was.
    EXPECT_EQ(kept, 7);
}

TEST_F(Helpers, TheNextWeekdayMayBeToday) {
    const DateTime saturday = *Dates::Parse("2026-03-07T15:00:00Z");
    const auto next = [&](std::chrono::weekday day) {
        return Dates::ToIso(DateTimeExtension::GetNextWeekday(saturday, day));
    };
    // The hour is dropped, so a day that is today gives a time already past.
    EXPECT_EQ(next(std::chrono::Saturday), "2026-03-07T00:00:00.000Z");
    EXPECT_EQ(next(std::chrono::Friday), "2026-03-13T00:00:00.000Z");
}

TEST_F(Helpers, EnumsParseByExactNameOrNumber) {
    using enum GachaItemType;
    EXPECT_EQ(EnumParser::ParseToType("Skin", NONE), Skin);
    EXPECT_EQ(EnumParser::ParseToType(" 2", NONE), Coins);
    EXPECT_EQ(EnumParser::ParseToType("skin", Emote), Emote);
    EXPECT_EQ(EnumParser::ParseToType("", Emote), Emote);
    // The two fallbacks warn, even the one for an empty text; the two values that parse do not.
    EXPECT_EQ(warnings.size(), 2U);
}

TEST_F(Helpers, ARewardIsReadItemByItemAndAMissingOneIsADummy) {
    int tier = 9;
    // An empty bundle still gives one item, so a caller may read the first, and it leaves the tier
    // alone.
    EXPECT_EQ(GachaItem::GetItems(Bundle(), tier).at(0).type, GachaItemType::Coins);
    EXPECT_EQ(tier, 9);

    const std::vector<GachaItem> items = GachaItem::GetItems(
        *Bundle::Parse(R"({"tier": 2, "items": [{"type": "Gem", "amount": 50}, 3]})"), tier);
    EXPECT_EQ(tier, 2);
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].type, GachaItemType::Gems);
    EXPECT_EQ(items[0].amount, 50);
    EXPECT_EQ(items[0].character, "");
    // The 3 is no item but keeps its place as a dummy, so the items after such an entry would not
    // shift.
    EXPECT_EQ(items[1].type, GachaItemType::NONE);
}

TEST_F(Helpers, SpreadsheetRowsOfTheWrongLengthAreLeftOut) {
    // The row with one cell is dropped because the header has two, and numbers stay as text.
    EXPECT_EQ(Util::CSVToJson("prices", "item,cost\r\nhat,5\r\nbroken\r\n"),
              R"({"prices": [{"item":"hat","cost":"5"}]})");
    // A single column becomes a plain list named by its header, the given name goes unused, and
    // the blank line is skipped.
    EXPECT_EQ(Util::CSVToJson("ignored", "tips\nrun\n\nhide"), R"({"tips": ["run","hide"]})");
}

TEST_F(Helpers, AnUnreadableLaunchTimeSpoilsOnlyOneLaunch) {
    DateTime now = *Dates::Parse("2026-03-07");
    Clock::Use({[&] { return now; }, [] { return TimeSpan::zero(); }});
    StoredSettings::SetString("LAST_LOGIN", "last Tuesday");
    // An unreadable time counts as no time passed, and the current one is stored in its place, so
    // the next launch measures two days.
    EXPECT_EQ(LaunchSession::GetTimeSinceLastStarted(), TimeSpan::zero());
    now += std::chrono::days(2);
    EXPECT_EQ(LaunchSession::GetTimeSinceLastStarted(), std::chrono::days(2));
    // The clock in use refers to the local variable now, so it has to be replaced before the test
    // returns.
    Clock::Use(Clock::System());
}

}  // namespace
