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

    /// Seconds of safety after a respawn.
    float invincibleDuration = 3;
    /// Units a second gained each second. The speed cap counts the fall speed too, so below about
    /// 1000 bots, which always press downwards, never reach their full pace.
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
    float stunDuration = 1;
    /// These two are part of the time a knocked-out character flies.
    float respawnDelayDuration = 0.25F;
    float cameraPanDuration = 0.5F;
    /// Seconds from arriving at the respawn point to being in control.
    float delayAfterRespawnDuration = 2;
    Ease cameraPanEase = Ease::OutCubic;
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
    float healingRating = 0;
    float superHealingRating = 0;
    FIELDS_WITH_BASE(CharacterData, healingRating, superHealingRating)

    void OnLoaded() override;
};
