/*
 * Expands numbered holes in a format string, with number patterns parsed and rendered by hand.
 * `FormatList` scans from the left and hands the text between braces to `Fill`, which picks the
 * argument and passes what follows the colon to `Write`. Failure travels back as an empty
 * optional, not an exception: a hole that names no argument stays as text, while an unknown
 * pattern still writes the value in its default form.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

namespace {

struct NumberPattern {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

// Accepts 0 to 99 with nothing before or after the digits. Empty text fails as well, so `{}` is no
// hole.
std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, count);
    const bool valid = parsed.ec == std::errc() && parsed.ptr == end && count >= 0 && count < 100;
    return valid ? std::optional(count) : std::nullopt;
}

// `text` must not be empty, which `Write` sees to. `#,0.0#` reads as one whole digit, one to two
// decimals and grouping.
std::optional<NumberPattern> ParsePattern(std::string_view text) {
    if (text.find_first_not_of("0#.,") == std::string_view::npos) {
        const std::string_view whole = text.substr(0, text.find('.'));
        const std::string_view decimals = text.substr(std::min(whole.size() + 1, text.size()));
        return NumberPattern{int(std::ranges::count(whole, '0')),
                             int(std::ranges::count(decimals, '0')), int(decimals.size()),
                             whole.find(',') != std::string_view::npos};
    }
    const int letter = std::toupper(static_cast<unsigned char>(text.front()));
    const std::optional<int> count = ParseCount(text.substr(1));
    // The letter needs its count: `D3` pads to three digits, while a bare `N` is refused.
    if (!count || (letter != 'D' && letter != 'F' && letter != 'N')) {
        return std::nullopt;
    }
    return letter == 'D' ? NumberPattern{*count} : NumberPattern{1, *count, *count, letter == 'N'};
}

std::string WriteNumber(double number, const NumberPattern& pattern) {
    if (!std::isfinite(number)) {
        return fmt::format("{}", number);
    }
    // Shown numbers round halves away from zero, as players expect of a label.
    const double scaled = std::round(std::abs(number) * std::pow(10.0, pattern.mostDecimals));
    // Zero padding leaves at least one digit ahead of the decimals: 0.05 with `0.##` scales to 5,
    // is written `005` and splits into `0` and `05`.
    const std::string digits =
        fmt::format("{:0{}.0f}", scaled, pattern.mostDecimals + std::max(pattern.wholeDigits, 1));
    std::string whole = digits.substr(0, digits.size() - pattern.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > pattern.leastDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    // Working from the right keeps the positions still to come valid: `1234567` becomes
    // `1234,567`, then `1,234,567`.
    for (auto at = std::ssize(whole) - 3; pattern.grouped && at > 0; at -= 3) {
        whole.insert(at, 1, ',');
    }
    // A value that rounds to zero loses its sign: -0.004 with `0.00` gives `0.00`.
    return (number < 0 && scaled > 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::string Write(const FormatArgument& argument, std::string_view patternText) {
    const auto pattern = patternText.empty() ? std::nullopt : ParsePattern(patternText);
    const auto write = [&]<class T>(T value) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (pattern) {
                return WriteNumber(static_cast<double>(value), *pattern);
            }
        }
        return fmt::format("{}", value);
    };
    return std::visit(write, argument.value);
}

/// The text for what stands between two braces, if that names an argument.
std::optional<std::string> Fill(std::string_view hole,
                                std::initializer_list<FormatArgument> arguments) {
    const std::string_view indexText = hole.substr(0, hole.find(':'));
    const std::optional<int> index = ParseCount(indexText);
    if (!index || *index >= std::ssize(arguments)) {
        return std::nullopt;
    }
    return Write(arguments.begin()[*index],
                 hole.substr(std::min(indexText.size() + 1, hole.size())));
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        const std::size_t close = format.front() == '{' ? format.find('}') : format.npos;
        const auto filled =
            close == format.npos ? std::nullopt : Fill(format.substr(1, close - 1), arguments);
        if (filled) {
            text += *filled;
            format.remove_prefix(close + 1);
            continue;
        }
        // Only the brace is copied when a hole fails, so scanning resumes inside it and `{x {0}`
        // still fills `{0}`.
        text += format.front();
        format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
    }
    return text;
}
