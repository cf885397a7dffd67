#pragma once

#include <string>

#include "engine/core/color.h"
#include "foundation/values/object_array.h"

struct RarityDisplay {
    /// As the backend's tables name it.
    std::string key;
    std::string display;
    Color color{0.5F, 0.5F, 0.5F, 1};
    FIELDS(key, display, color)
};

/// How each rarity is named and coloured, from the most common on.
class RarityDisplayArray : public ObjectArray<RarityDisplay> {
public:
    /// Nameless and grey for a rarity outside the list, or a missing list.
    static RarityDisplay GetRarityDisplay(Ref<RarityDisplayArray> array, int rarity);
};
