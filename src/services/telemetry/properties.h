#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// One value of an event or a user property. The default is null.
using PropertyValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool, float, double>;

bool IsNull(const PropertyValue& value);

/// Booleans read "True" and "False", numbers take their shortest exact form, and null reads
/// `nullText`.
std::string PropertyText(const PropertyValue& value, std::string_view nullText = "");

/// Named values in the order in which they were added.
class Properties {
public:
    using Entry = std::pair<std::string, PropertyValue>;

    Properties() = default;
    Properties(std::initializer_list<Entry> entries);

    /// Throws `std::invalid_argument` for a key that is already there, so that two sources can
    /// never overwrite each other unnoticed.
    void Add(std::string key, PropertyValue value);
    void AddAll(const Properties& other);
    void Clear() { entries.clear(); }

    /// Null when absent.
    const PropertyValue* Find(std::string_view key) const;

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const Properties&) const = default;

    using value_type = Entry;
    using const_iterator = std::vector<Entry>::const_iterator;

private:
    std::vector<Entry> entries;
};
