#pragma once

#include <string>
#include <vector>

#include "characters/stats/base_stats.h"
#include "engine/core/ease.h"

class GameEvent;
class ParticleSystem;
class SfxSO;

/// Everything authored about one character that is not an object of its template.
class CharacterData : public Asset {
public:
    enum class RatingType { HEALTH, MOVE_SPEED, NORMAL_ATTACK, SUPER_ATTACK };

    /// Seconds of safety after a respawn. Too long and a respawned character charges in
    /// untouchable; too short and it can be walled again before it has found its feet.
    float invincibleDuration = 3;
    /// Units a second gained each second. The speed cap counts the fall speed too, so below about
    /// 1000 bots, which always press downwards, never reach their full pace, and the stick feels
    /// sluggish; above that a character is at full pace at once.
    float acceleration = 0;

    /// Keys of the character's `EffectHandler`: while stunned, when woken, on every push, and at
    /// a wall.
    std::string stunVfxKey;
    std::string hitVfxKey;
    std::string dropOrbVFX;
    std::string hitWallHitsparkVfxKey;

    /// On a stun and on a knock-out.
    std::vector<Ref<SfxSO>> stunSfx;
    OptionalRef<SfxSO> slappedSfx;
    OptionalRef<SfxSO> teleportSfx;
    /// On being pushed.
    std::vector<Ref<SfxSO>> hitPlayerSfx;
    /// On a knock-out.
    OptionalRef<SfxSO> hitWallSfx;

    /// The player pushes or is pushed; the same ending at a wall; anybody ending at a wall.
    OptionalRef<GameEvent> pushEvent;
    OptionalRef<GameEvent> stunEvent;
    OptionalRef<GameEvent> playerStunEvent;
    /// The player's stun is over.
    Ref<GameEvent> playerMovementReactivateEvent;

    OptionalRef<ParticleSystem> wallSpark;
    std::string respawnAnimTrigger = "Stun";
    /// Seconds. Nothing in a match reads it: a stun lasts as long as the push or ability that gave
    /// it says.
    float stunDuration = 1;
    /// Seconds, and both part of the time a knocked-out character flies: longer and a knock-out
    /// keeps a player out of the fight for longer, shorter and the flight is too quick to follow.
    float respawnDelayDuration = 0.25F;
    float cameraPanDuration = 0.5F;
    /// Seconds from arriving at the respawn point to being in control. Too long and a knock-out
    /// costs a team too much; too short and there is no time to see where one has landed.
    float delayAfterRespawnDuration = 2;
    Ease cameraPanEase = Ease::OutCubic;
    /// Seconds. Nothing in a match reads it: the hit-stop of a knock-out is the movement's
    /// `deathStaggerduration`.
    float killAnimationStopDuration = 0.5F;

    OptionalRef<StatsRatings> statsRatings;
    OptionalRef<BaseStats> baseStats;

    FIELDS(invincibleDuration, acceleration, stunVfxKey, hitVfxKey, dropOrbVFX,
           hitWallHitsparkVfxKey, stunSfx, slappedSfx, teleportSfx, hitPlayerSfx, hitWallSfx,
           pushEvent, stunEvent, playerStunEvent, playerMovementReactivateEvent, wallSpark,
           respawnAnimTrigger, stunDuration, respawnDelayDuration, cameraPanDuration,
           delayAfterRespawnDuration, cameraPanEase, killAnimationStopDuration, statsRatings,
           baseStats)

    /// Without ratings, each is 0.
    float healthRating() const { return statsRatings ? statsRatings->healthRating : 0; }
    float moveSpeedRating() const { return statsRatings ? statsRatings->moveSpeedRating : 0; }
    float normalAttackRating() const { return statsRatings ? statsRatings->normalAttackRating : 0; }
    float superAttackRating() const { return statsRatings ? statsRatings->superAttackRating : 0; }
};

/// A healer's data; its `baseStats` are `HealingStats`.
class HealingCharacterData : public CharacterData {
public:
    /// Where the healer's normal and super heal sit in its `HealingStats` range, from 0 to 1: too
    /// high and its team outlasts any other, too low and it cannot keep anyone on their feet.
    float healingRating = 0;
    float superHealingRating = 0;
    FIELDS_WITH_BASE(CharacterData, healingRating, superHealingRating)

    void OnLoaded() override;
};
