#pragma once

#include <string>

#include "engine/content/asset.h"

/// The numbers of an ability that the menus show as well.
class AbilityValues : public Asset {
public:
    /// In world units: how far the ability reaches or travels, as its stick's indicator shows. Too
    /// far and it hits from off the screen; too short and its owner must walk into harm to use it.
    float range = 0;
    /// Seconds until the ability, or its next charge, is back. Too short and it is cast without
    /// thought; too long and its owner spends the match waiting.
    float cooldown = 0;
    FIELDS(range, cooldown)
};

/// How the menus name and explain an ability.
class AbilityFlavour : public Asset {
public:
    std::string displayName;
    std::string description;
    FIELDS(displayName, description)
};
