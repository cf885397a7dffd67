#pragma once

#include <string>

#include "engine/content/asset.h"

class AbilityFlavour;
class AbilityValues;
class BaseStats;
class StatsRatings;

/// What the stats page shows of one character. It names the assets that matches play by.
struct CharacterStatistic {
    struct AbilityInfo {
        Ref<AbilityFlavour> abilityFlavour;
        Ref<AbilityValues> abilityValues;
    };

    std::string key;
    Ref<BaseStats> baseStats;
    Ref<StatsRatings> statsRatings;
    AbilityInfo normalAttackInfo;
    AbilityInfo superAttackInfo;
};
