/*
 * Splits moments into calendar days, writes them in four text forms and reads those forms back.
 * Reading goes through a DateReader that is used for one attempt and then dropped. Its steps
 * consume the text from left to right and note failures in one flag, so they must run in the order
 * of the written form, and Finish gives the verdict. Only an ISO time without a zone asks Clock
 * for anything; all else depends on the arguments alone.
 */
#include "engine/core/dates.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace {

namespace chrono = std::chrono;

// Indexed by c_encoding(), where Sunday is 0, and also searched by Name when reading.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct CalendarDay {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
};

CalendarDay CalendarDayOf(DateTime moment) {
    const chrono::year_month_day date(chrono::floor<chrono::days>(moment));
    return {int(date.year()), unsigned(date.month()), unsigned(date.day())};
}

std::string TimeOfDayText(DateTime moment) {
    // Taking off the start of the day leaves 0 up to just under 24 hours, also for moments before
    // 1970.
    const chrono::hh_mm_ss time(moment - Dates::DayOf(moment));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

/// Takes pieces off the front of a text, and remembers whether any was not what it should be.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest(text) {}

    std::optional<DateTime> ReadHttp() {
        Name(kWeekdays);
        Expect(", ");
        const unsigned day = Number(2, 31);
        Expect(" ");
        // Name gives 0 for "Jan", so "Dec" becomes 11 + 1 = 12. An unknown name becomes 13, which
        // Midnight refuses as well.
        const unsigned month = Name(kMonths) + 1;
        Expect(" ");
        const DateTime midnight = Midnight(Number(4, 9999), month, day);
        Expect(" ");
        const TimeSpan time = TimeOfDay();
        Expect(" GMT");
        return Finish(midnight + time);
    }

    std::optional<DateTime> ReadIso() {
        const unsigned year = Number(4, 9999);
        Expect("-");
        const unsigned month = Number(2, 12);
        Expect("-");
        DateTime moment = Midnight(year, month, Number(2, 31));
        // Without a time part no zone is looked for, so a bare day stays at UTC midnight.
        if (Take("T") || Take(" ")) {
            // Each of these calls consumes text, so they are separate statements in the order the
            // parts are written.
            moment += TimeOfDay();
            moment += Fraction();
            // An offset ahead of UTC is taken away: 09:30:00+02:00 gives 07:30:00 UTC.
            moment -= ZoneOffset();
        }
        return Finish(moment);
    }

    std::optional<DateTime> ReadDayFirst() {
        const unsigned day = Number(2, 31);
        Expect("/");
        const unsigned month = Number(2, 12);
        Expect("/");
        return Finish(Midnight(Number(4, 9999), month, day));
    }

private:
    bool Take(std::string_view piece) {
        const bool found = rest.starts_with(piece);
        rest.remove_prefix(found ? piece.size() : 0);
        return found;
    }

    // Take is called even when the reading has already failed; the flag can only go from true to
    // false.
    void Expect(std::string_view piece) { isValid &= Take(piece); }

    unsigned Number(std::size_t digits, unsigned highest) {
        // substr stops at the end of the text, so the piece may be shorter than `digits`.
        const std::string_view piece = rest.substr(0, digits);
        unsigned number = 0;
        const char* end = std::from_chars(piece.data(), piece.data() + piece.size(), number).ptr;
        // The end is compared with the full width asked for, so too few digits or a stray
        // character fails: "7:" read with two digits stops after the 7.
        isValid &= end == piece.data() + digits && number <= highest;
        // Drops the whole piece, even characters that were not digits; by then the reading is
        // marked invalid.
        rest.remove_prefix(piece.size());
        return number;
    }

    template <std::size_t Count>
    unsigned Name(const std::array<std::string_view, Count>& names) {
        // Take doubles as the test, so the name that matches is already removed from the text when
        // the search ends.
        const auto found = std::ranges::find_if(names, [&](auto name) { return Take(name); });
        isValid &= found != names.end();
        return static_cast<unsigned>(found - names.begin());
    }

    DateTime Midnight(unsigned year, unsigned month, unsigned day) {
        const auto date = chrono::year(int(year)) / chrono::month(month) / chrono::day(day);
        // Catches what the single ranges let through, such as 31 April or 29 February outside a
        // leap year.
        isValid &= date.ok();
        // A date that does not exist is not converted; the epoch stands in so the caller can go
        // on, and Finish discards it.
        return date.ok() ? DateTime(chrono::sys_days(date)) : DateTime();
    }

    TimeSpan HoursAndMinutes() {
        const chrono::hours hours(Number(2, 23));
        Expect(":");
        return hours + chrono::minutes(Number(2, 59));
    }

    TimeSpan TimeOfDay() {
        const TimeSpan start = HoursAndMinutes();
        Expect(":");
        return start + chrono::seconds(Number(2, 59));
    }

    TimeSpan Fraction() {
        TimeSpan fraction{0};
        if (!Take(".")) {
            return fraction;
        }
        // The weights are 100, 10 and 1 ms, then 0: ".5" is 500 ms, and in ".1239" the 9 is read
        // but adds nothing.
        for (int weight = 100; !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; weight /= 10) {
            fraction += TimeSpan(Number(1, 9) * weight);
        }
        return fraction;
    }

    TimeSpan ZoneOffset() {
        if (Take("Z")) {
            return TimeSpan(0);
        }
        if (Take("+")) {
            return HoursAndMinutes();
        }
        // The sign covers hours and minutes together: "-03:30" is minus 210 minutes.
        if (Take("-")) {
            return -HoursAndMinutes();
        }
        // Zones are whole minutes apart, and the clock may tick between the two readings.
        return chrono::round<chrono::minutes>(Clock::LocalNow() - Clock::UtcNow());
    }

    // Text left over after the last piece makes the reading fail, just as a wrong piece does.
    std::optional<DateTime> Finish(DateTime moment) const {
        return isValid && rest.empty() ? std::optional(moment) : std::nullopt;
    }

    std::string_view rest;
    bool isValid = true;
};

}  // namespace

DateTime Dates::DayOf(DateTime moment) {
    // floor and not a cast, which would round toward zero: one hour before the epoch belongs to 31
    // December 1969, not to 1 January 1970.
    return chrono::floor<chrono::days>(moment);
}

chrono::weekday Dates::WeekdayOf(DateTime moment) {
    return chrono::weekday(chrono::floor<chrono::days>(moment));
}

int Dates::WholeDaysBetween(DateTime from, DateTime to) {
    // Counts full spans of 24 hours, not midnights passed: from 23:00 to 01:00 the next day is 0.
    // Pass both moments through DayOf first to count calendar days.
    return static_cast<int>(chrono::duration_cast<chrono::days>(to - from).count());
}

std::string Dates::ToHttp(DateTime moment) {
    const CalendarDay date = CalendarDayOf(moment);
    return fmt::format("{}, {:02} {} {:04} {} GMT", kWeekdays[WeekdayOf(moment).c_encoding()],
                       date.day, kMonths[date.month - 1], date.year, TimeOfDayText(moment));
}

std::string Dates::ToIso(DateTime moment) {
    // The part past the whole second, 0 to 999 ms; the seconds are printed by TimeOfDayText.
    const TimeSpan fraction = moment - chrono::floor<chrono::seconds>(moment);
    return fmt::format("{}T{}.{:03}Z", ToIsoDay(moment), TimeOfDayText(moment), fraction.count());
}

std::string Dates::ToIsoDay(DateTime moment) {
    const CalendarDay date = CalendarDayOf(moment);
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string Dates::ToDayFirst(DateTime moment) {
    const CalendarDay date = CalendarDayOf(moment);
    return fmt::format("{:02}/{:02}/{:04}", date.day, date.month, date.year);
}

std::optional<DateTime> Dates::ParseDayFirst(std::string_view text) {
    return DateReader(text).ReadDayFirst();
}

std::optional<DateTime> Dates::Parse(std::string_view text) {
    // A failed reader has lost part of its text and stays invalid, so the ISO attempt starts again
    // with a new one. An ISO text cannot pass here, since it does not begin with a weekday name.
    const std::optional<DateTime> http = DateReader(text).ReadHttp();
    return http ? http : DateReader(text).ReadIso();
}
