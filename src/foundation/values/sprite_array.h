#pragma once

#include <vector>

#include "engine/content/asset.h"

class Sprite;

class SpriteArray : public Asset {
public:
    std::vector<Ref<Sprite>> sprites;
    FIELDS(sprites)

    /// The first or last sprite for an index beyond that end.
    Ref<Sprite> GetClamped(int index) const;
};
