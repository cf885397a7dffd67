#pragma once

#include <string>

#include "engine/core/color.h"
#include "foundation/values/object_array.h"

class Sprite;

struct RarityDisplay {
    /// As the backend's tables name it.
    std::string key;
    std::string display;
    Color color{0.5F, 0.5F, 0.5F, 1};
    /// The face of the card of a character of this rarity.
    OptionalRef<Sprite> card;
    FIELDS(key, display, color, card)
};

/// How each rarity is named and coloured, from the most common on.
class RarityDisplayArray : public ObjectArray<RarityDisplay> {
public:
    /// Nameless and grey for a rarity outside the list, or a missing list.
    static RarityDisplay GetRarityDisplay(Ref<RarityDisplayArray> array, int rarity);
};
