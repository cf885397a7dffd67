/*
 * Keeps properties in a plain list that is searched from the front, and turns single values into
 * text. Both ways of adding several entries go through `Add`, so a repeated key throws there too.
 */
#include "services/telemetry/properties.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

bool IsNull(const PropertyValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

std::string PropertyText(const PropertyValue& value, std::string_view nullText) {
    return std::visit(
        [nullText]<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string(nullText);
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else {
                // A float is formatted as a float, so 0.1F reads "0.1" and not the digits of its
                // double.
                return fmt::format("{}", held);
            }
        },
        value);
}

Properties::Properties(std::initializer_list<Entry> initial) {
    for (const auto& [key, value] : initial) {
        Add(key, value);
    }
}

void Properties::Add(std::string key, PropertyValue value) {
    if (Find(key)) {
        throw std::invalid_argument("The property \"" + key + "\" was added twice");
    }
    entries.emplace_back(std::move(key), std::move(value));
}

// Stops at the first key already present; the entries added before it stay.
void Properties::AddAll(const Properties& other) {
    for (const auto& [key, value] : other) {
        Add(key, value);
    }
}

// The pointer leads into the list, so a later `Add` may invalidate it.
const PropertyValue* Properties::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
}
