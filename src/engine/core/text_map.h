#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

/// Hashes texts by their characters, so that a map keyed by `std::string` is searched with a
/// `std::string_view` without making a string of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

/// Keyed by texts that are looked up far more often than the map is walked, and never in order.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;
template <class Value>
using TextMultimap = std::unordered_multimap<std::string, Value, TextHash, std::equal_to<>>;
