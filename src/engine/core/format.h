#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// One value to be placed into a format.
struct FormatArgument {
    FormatArgument(bool flag) : value(flag ? "True" : "False") {}
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<std::string_view, std::int64_t, float, double> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills `{0}`, `{1}`... Numbers take a pattern: `{0:00}` pads, `{0:0.##}` and `{0:F1}` round,
/// `{0:N0}` groups thousands. `{{` is a brace. Formats are often authored, so anything else stays
/// in the text as it is rather than failing.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}
