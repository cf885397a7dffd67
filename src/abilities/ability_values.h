#pragma once

#include <string>

#include "engine/content/asset.h"

/// The numbers of an ability that the menus show as well.
class AbilityValues : public Asset {
public:
    /// In world units.
    float range = 0;
    /// Seconds until the ability, or its next charge, is back.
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
