/*
 * Writes moments as text and reads them back. Parse looks at the first character: a digit leads to
 * the ISO reader, anything else to the HTTP one. Both take pieces off a shared Reader strictly
 * from left to right, and a failed piece only clears a flag, so parsing runs on to the end and
 * Result alone decides whether there is a moment to return.
 */
#include "engine/core/date_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>

namespace {

using namespace std::chrono;

// Sunday comes first because c_encoding() counts from Sunday as 0.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Takes the pieces of a date off the front of a text. The first piece that does not fit spoils
/// the whole reading, so the pieces need no checks of their own.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    bool IsAtEnd() const { return rest.empty(); }
    bool IsAtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
    // Once false, isGood stays false, whatever fits afterwards.
    void Require(bool condition) { isGood = isGood && condition; }

    bool Skip(std::string_view piece) {
        const bool isThere = rest.starts_with(piece);
        rest.remove_prefix(isThere ? piece.size() : 0);
        return isThere;
    }
    void Expect(std::string_view piece) { Require(Skip(piece)); }

    // Wants exactly `digits` digits. For "7:30", Number(2, 23) takes the 7, stops at the colon
    // with one digit still owed, and so spoils the reading.
    int Number(int digits, int highest) {
        int number = 0;
        for (; digits > 0 && IsAtDigit(); --digits) {
            number = number * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        Require(digits == 0 && number <= highest);
        return number;
    }

    /// The position of the name that comes next.
    int Name(std::span<const std::string_view> names) {
        // The test itself removes the matching name from the text, and the search stops there.
        // With no match the returned index is one past the table, which is harmless only because
        // the reading is already spoiled.
        const auto found = std::ranges::find_if(names, [this](auto name) { return Skip(name); });
        Require(found != names.end());
        return static_cast<int>(found - names.begin());
    }

    std::optional<DateTime> Result(year_month_day date, TimeSpan timeOfDay) const {
        // Leftover text is refused too. date.ok() catches days that pass the range checks but do
        // not exist, such as 30 February, before the date is converted.
        if (!isGood || !IsAtEnd() || !date.ok()) {
            return std::nullopt;
        }
        return sys_days(date) + timeOfDay;
    }

private:
    std::string_view rest;
    bool isGood = true;
};

TimeSpan ReadHoursAndMinutes(Reader& reader) {
    const hours hour(reader.Number(2, 23));
    reader.Expect(":");
    return hour + minutes(reader.Number(2, 59));
}

TimeSpan ReadTimeOfDay(Reader& reader) {
    TimeSpan time = ReadHoursAndMinutes(reader);
    reader.Expect(":");
    time += seconds(reader.Number(2, 59));
    if (reader.Skip(".")) {
        // Each digit is worth a tenth of the one before: ".25" adds 2 * 100 ms and 5 * 10 ms, 250
        // ms in all. From the fourth digit on the unit is 0, so further digits are accepted but
        // add nothing.
        for (TimeSpan unit(100); reader.IsAtDigit(); unit /= 10) {
            time += unit * reader.Number(1, 9);
        }
    }
    return time;
}

// How far the written time is ahead of UTC; negative after "-". The assumed offset applies only
// when no zone is written.
TimeSpan ReadOffset(Reader& reader, TimeSpan assumedOffset) {
    if (reader.Skip("Z")) {
        return {};
    }
    if (reader.Skip("+")) {
        return ReadHoursAndMinutes(reader);
    }
    return reader.Skip("-") ? -ReadHoursAndMinutes(reader) : assumedOffset;
}

std::optional<DateTime> ParseIso(Reader& reader, TimeSpan assumedOffset) {
    const year yearNumber(reader.Number(4, 9999));
    reader.Expect("-");
    const int monthNumber = reader.Number(2, 12);
    reader.Expect("-");
    const year_month_day date = yearNumber / monthNumber / reader.Number(2, 31);
    if (!reader.Skip("T") && !reader.Skip(" ")) {
        // A bare day means midnight in the assumed zone: with an offset of two hours, "2026-12-20"
        // becomes 22:00 UTC on the 19th.
        return reader.Result(date, -assumedOffset);
    }
    const TimeSpan time = ReadTimeOfDay(reader);
    const TimeSpan offset = ReadOffset(reader, assumedOffset);
    // Subtracting turns local into UTC: 18:30:05+02:00 is 16:30:05 UTC.
    return reader.Result(date, time - offset);
}

std::optional<DateTime> ParseHttp(Reader& reader) {
    // The weekday must be one of the known names, but it is not compared with the date.
    reader.Name(kWeekdays);
    reader.Expect(", ");
    const int dayNumber = reader.Number(2, 31);
    reader.Expect(" ");
    const int monthNumber = reader.Name(kMonths) + 1;
    reader.Expect(" ");
    const year yearNumber(reader.Number(4, 9999));
    reader.Expect(" ");
    const TimeSpan time = ReadTimeOfDay(reader);
    reader.Expect(" GMT");
    // A "Z" after "GMT" is tolerated and has no effect.
    reader.Skip("Z");
    return reader.Result(yearNumber / monthNumber / dayNumber, time);
}

std::string TimeOfDayText(DateTime moment) {
    // floor rounds toward the past, so the time of day is not negative even for moments before
    // 1970.
    const hh_mm_ss time(moment - floor<days>(moment));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

}  // namespace

std::string DateText::Http(DateTime moment) {
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    // Months count from 1 and the table from 0, hence the - 1.
    return fmt::format("{}, {:02} {} {:04} {} GMT", kWeekdays[weekday(midnight).c_encoding()],
                       unsigned(date.day()), kMonths[unsigned(date.month()) - 1], int(date.year()),
                       TimeOfDayText(moment));
}

std::string DateText::Iso(DateTime moment) {
    // Always 0 to 999 ms, which fits the three digits printed below.
    const TimeSpan fraction = moment - floor<seconds>(moment);
    return fmt::format("{}T{}.{:03}Z", Day(moment), TimeOfDayText(moment), fraction.count());
}

std::string DateText::Day(DateTime moment) {
    const year_month_day date(floor<days>(moment));
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()));
}

std::optional<DateTime> DateText::Parse(std::string_view text, TimeSpan assumedOffset) {
    Reader reader(text);
    return reader.IsAtDigit() ? ParseIso(reader, assumedOffset) : ParseHttp(reader);
}
