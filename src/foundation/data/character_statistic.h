#pragma once

#include <string>

#include "foundation/values/object_array.h"

class AbilityFlavour;
class AbilityValues;
class BaseStats;
class StatsRatings;

/// What the stats page shows of one character. It names the assets that matches play by.
struct CharacterStatistic {
    struct AbilityInfo {
        Ref<AbilityFlavour> abilityFlavour;
        Ref<AbilityValues> abilityValues;
        FIELDS(abilityFlavour, abilityValues)
    };

    std::string key;
    Ref<BaseStats> baseStats;
    Ref<StatsRatings> statsRatings;
    AbilityInfo normalAttackInfo;
    AbilityInfo superAttackInfo;
    FIELDS(key, baseStats, statsRatings, normalAttackInfo, superAttackInfo)
};

class CharacterStatisticArray : public ObjectArray<CharacterStatistic> {};
