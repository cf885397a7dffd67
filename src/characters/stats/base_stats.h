#pragma once

#include "characters/stats/ability_types.h"
#include "engine/content/asset.h"

/// Where one character sits within each range of its `BaseStats`, from 0 to 1.
class StatsRatings : public Asset {
public:
    float healthRating = 0;
    float moveSpeedRating = 0;
    float normalAttackRating = 0;
    float superAttackRating = 0;
    FIELDS(healthRating, moveSpeedRating, normalAttackRating, superAttackRating)
};

/// The ranges of a class of characters, and the curve by which levels scale them.
class BaseStats : public Asset {
public:
    float minHealth = 0;
    float maxHealth = 0;
    float minNormalAttack = 0;
    float maxNormalAttack = 0;
    float minSuperAttack = 0;
    float maxSuperAttack = 0;
    /// Units a second.
    float minSpeed = 0;
    float maxSpeed = 0;
    float baseLevelMultiplier = 0.7F;
    float perLevelIncrement = 0.015F;
    float maxLevel = 0;
    /// Share of the maximum hit points lost by being slammed into a wall.
    float wallStunHpReduction = 0;
    /// Seconds without damage or casting before hit points come back.
    float hpReplenishDuration = 0;
    /// Share of the maximum hit points that comes back each second.
    float hpReplenishPerSecond = 0;
    float knockbackDistanceMultiplier = 0;
    FIELDS(minHealth, maxHealth, minNormalAttack, maxNormalAttack, minSuperAttack, maxSuperAttack,
           minSpeed, maxSpeed, baseLevelMultiplier, perLevelIncrement, maxLevel,
           wallStunHpReduction, hpReplenishDuration, hpReplenishPerSecond,
           knockbackDistanceMultiplier)

    float multiplier(float level) const;
    /// A multiple of 10.
    float GetHealth(float level, float rating) const;
    /// Damage is a whole number.
    float GetNormalAttack(float level, float rating) const;
    float GetSuperAttack(float level, float rating) const;
    float GetAttackDamage(ATKType type, float level, float rating) const;
    float GetSpeed(float level, float rating) const;
    /// 0 at full health, growing as it is lost.
    float GetKnockbackMultiplier(float currHp, float maxHp) const;

    /// To the nearest ten; a last digit of 5 goes up.
    static float RoundUpLastDigit(float value);

protected:
    /// Ratings beyond 0..1 extrapolate.
    float Rated(float min, float max, float level, float rating) const;
};

class HealingStats : public BaseStats {
public:
    float minHealing = 0;
    float maxHealing = 0;
    FIELDS_WITH_BASE(BaseStats, minHealing, maxHealing)

    float GetHealing(float level, float rating) const;
};
