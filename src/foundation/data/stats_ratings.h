#pragma once

#include "engine/content/asset.h"

/// Where one character sits within each range of its `BaseStats`, from 0 to 1 (above 1 carries on
/// past the top of the range). Each is how one hero is balanced against the others: too high and
/// its team wins too often, too low and nobody picks it. The menus' bars show them too.
class StatsRatings : public Asset {
public:
    float healthRating = 0;
    float moveSpeedRating = 0;
    float normalAttackRating = 0;
    float superAttackRating = 0;
    FIELDS(healthRating, moveSpeedRating, normalAttackRating, superAttackRating)
};
