/*
 * Numbers layers in order of first mention and turns lists of names into bit masks.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

int LayerNamed(std::string_view name) {
    constexpr std::size_t kMostLayers = 32;
    static std::vector<std::string> names{"Default"};
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gives the list's size, so this holds only for a new name once 32 are taken.
    if (index == kMostLayers) {
        throw std::length_error("no room for the layer " + std::string(name));
    }
    if (index == names.size()) {
        names.emplace_back(name);
    }
    return static_cast<int>(index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // Layer 3 sets the bit worth 8; a repeated name changes nothing.
        mask.value |= 1U << LayerNamed(name);
    }
    return mask;
}
