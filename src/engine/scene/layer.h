#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// The number, from 0 to 31, of the layer with this name. "Default" is 0. Content may use the
/// names that content/layers.yaml lists.
int LayerNamed(std::string_view name);

/// A set of layers. Content writes one name, a list of names, or `all`.
struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return ((value >> layer) & 1U) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {value | other.value}; }
    constexpr LayerMask operator~() const { return {~value}; }
    bool operator==(const LayerMask&) const = default;
};
