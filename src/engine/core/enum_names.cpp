/*
 * Recovers enumerator names by cutting up a compiler-written function signature once, then answers
 * lookups by linear search. The stored names are views into that signature, a static string, so
 * they stay valid.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

EnumNames::EnumNames(std::string_view signature) {
    // "... Values = {(Mode)-1, Mode::NONE, Mode::DUEL, (Mode)2}]"; a nameless value is a cast.
    signature.remove_prefix(signature.find("Values = ") + std::string_view("Values = {").size());
    for (int value = kLowest; value < kLowest + kCount; ++value) {
        std::string_view spelling = signature.substr(0, signature.find(','));
        // The last value has no comma after it, so the cut is limited to what is left.
        signature.remove_prefix(std::min(spelling.size() + 1, signature.size()));
        spelling = spelling.substr(0, spelling.find_last_not_of("}>]") + 1);
        // "Mode::DUEL" is last cut at a colon and yields DUEL; "(Mode)2" is cut at the parenthesis
        // and is skipped, though its value is still counted.
        const std::size_t cut = spelling.find_last_of(":) ");
        if (cut != std::string_view::npos && spelling[cut] == ':') {
            members.emplace_back(spelling.substr(cut + 1), value);
        }
    }
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(members, name, &decltype(members)::value_type::first);
    return member == members.end() ? std::nullopt : std::optional(member->second);
}

std::string_view EnumNames::NameOf(int value) const {
    const auto member = std::ranges::find(members, value, &decltype(members)::value_type::second);
    return member == members.end() ? std::string_view() : member->first;
}

// Names come in ascending order of value.
std::string EnumNames::Choices() const {
    std::string choices;
    for (const auto& [name, value] : members) {
        choices.append(choices.empty() ? "" : ", ").append(name);
    }
    return choices;
}
