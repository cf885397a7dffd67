#pragma once

#include "characters/stats/ability_types.h"
#include "engine/content/asset.h"
#include "foundation/data/stats_ratings.h"

/// The ranges of a class of characters, and the curve by which levels scale them.
class BaseStats : public Asset {
public:
    /// Hit points at rating 0 and 1, before the level's multiplier. Health against damage sets
    /// how many hits a knock-out takes: too much and fights drag on, too little and one combo ends
    /// them.
    float minHealth = 0;
    float maxHealth = 0;
    /// Damage of one hit of the normal and of the super ability, at rating 0 and 1: too much and
    /// hits alone knock out, so walls stop mattering; too little and only walls do.
    float minNormalAttack = 0;
    float maxNormalAttack = 0;
    float minSuperAttack = 0;
    float maxSuperAttack = 0;
    /// Units a second at rating 0 and 1. Too fast and nobody can be caught or aimed at; too slow
    /// and a character cannot reach candy or get out of a corner.
    float minSpeed = 0;
    float maxSpeed = 0;
    /// Every range is scaled by `baseLevelMultiplier + perLevelIncrement x level`. A higher base
    /// lifts every level alike; a higher increment widens the gap between a new and a practised
    /// player's heroes, and with it the mismatch of a mixed match.
    float baseLevelMultiplier = 0.7F;
    float perLevelIncrement = 0.015F;
    /// The highest level, as the tables know it; nothing in a match reads it.
    float maxLevel = 0;
    /// Share of the maximum hit points lost by being slammed into a wall, from 0 to 1: walls are
    /// how fights are won, so too high and a single wall ends a life, too low and walls do not
    /// matter.
    float wallStunHpReduction = 0;
    /// Seconds without damage or casting before hit points come back. Too short and a hurt
    /// character heals between two hits of a fight; too long and health never comes back in time.
    float hpReplenishDuration = 0;
    /// Share of the maximum hit points that comes back each second, from 0 to 1. Too high and
    /// running away always pays; too low and a hurt character stays hurt for the rest of the life.
    float hpReplenishPerSecond = 0;
    /// A push factor that grows as hit points are lost, from 0 at full health to this plus 1 at
    /// none. Nothing in a match reads it yet.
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
    /// Hit points a heal gives, at rating 0 and 1. Too much and the healer's team cannot be worn
    /// down; too little and the healer is a weaker brawler.
    float minHealing = 0;
    float maxHealing = 0;
    FIELDS_WITH_BASE(BaseStats, minHealing, maxHealing)

    float GetHealing(float level, float rating) const;
};
