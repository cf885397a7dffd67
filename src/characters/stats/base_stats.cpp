/*
 * Turns a level and a rating into a character's figures. The level scales both ends of a range,
 * the rating picks a point between them, and the getters differ in how they round the result.
 */
#include "characters/stats/base_stats.h"

#include "engine/content/register.h"

REGISTER(BaseStats)
REGISTER(HealingStats)

float BaseStats::multiplier(float level) const {
    // With the default 0.7 and 0.015, level 20 gives a multiplier of 1.
    return baseLevelMultiplier + perLevelIncrement * level;
}

float BaseStats::Rated(float min, float max, float level, float rating) const {
    const float lowest = min * multiplier(level);
    const float highest = max * multiplier(level);
    // A range of 100 to 200 at multiplier 1 and rating 0.25 gives 125.
    return lowest + (highest - lowest) * rating;
}

float BaseStats::GetHealth(float level, float rating) const {
    return RoundUpLastDigit(Rated(minHealth, maxHealth, level, rating));
}

float BaseStats::GetNormalAttack(float level, float rating) const {
    return RoundToInt(Rated(minNormalAttack, maxNormalAttack, level, rating));
}

float BaseStats::GetSuperAttack(float level, float rating) const {
    return RoundToInt(Rated(minSuperAttack, maxSuperAttack, level, rating));
}

float BaseStats::GetAttackDamage(ATKType type, float level, float rating) const {
    switch (type) {
        case ATKType::NORMAL:
            return GetNormalAttack(level, rating);
        case ATKType::SUPER:
            return GetSuperAttack(level, rating);
        default:
            return 0;
    }
}

float BaseStats::GetSpeed(float level, float rating) const {
    return Rated(minSpeed, maxSpeed, level, rating);
}

float BaseStats::GetKnockbackMultiplier(float currHp, float maxHp) const {
    return (maxHp - currHp) / maxHp * (knockbackDistanceMultiplier + 1);
}

float BaseStats::RoundUpLastDigit(float value) {
    const int whole = RoundToInt(value);
    const int lastDigit = whole % 10;
    // 1234 ends in 4 and drops to 1230; 1235 ends in 5 and rises to 1240.
    return whole - lastDigit + (lastDigit < 5 ? 0 : 10);
}

float HealingStats::GetHealing(float level, float rating) const {
    return Rated(minHealing, maxHealing, level, rating);
}
