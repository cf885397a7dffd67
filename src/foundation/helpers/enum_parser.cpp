/*
 * Reads an enum value from text, first as one whole number and then as a list of names. Only when
 * both fail is there a warning.
 */
#include "foundation/helpers/enum_parser.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    // Text of nothing but spaces has no first position and must leave early.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::optional<int> ParseNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Digits must fill the whole text: "3x" stops early and a number too large for int sets the
    // error, so neither counts.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<int> ParseNames(std::string_view text, const EnumNames& names) {
    int combined = 0;
    while (true) {
        const size_t comma = text.find(',');
        // Without a comma, `substr` takes all that is left, which handles the last name too.
        const std::optional<int> value = names.ValueOf(Trimmed(text.substr(0, comma)));
        if (!value) {
            return std::nullopt;
        }
        combined |= *value;
        if (comma == text.npos) {
            return combined;
        }
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::optional<int> EnumParser::Parse(std::string_view text, const EnumNames& names,
                                     const std::type_info& type) {
    // A number is not checked against the enum's members.
    std::optional<int> value = ParseNumber(Trimmed(text));
    if (!value) {
        value = ParseNames(text, names);
    }
    if (!value) {
        Log::Warning(Format("Parse Failed: '{0}' for '{1}'", text, NameOf(type)));
    }
    return value;
}
