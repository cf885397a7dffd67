#pragma once

#include <set>

#include "abilities/dashes/dash.h"

class LightningDashSO : public DashSO {
public:
    /// How many jumps follow the first contact, a whole number; there is always one if it has a
    /// target. Too many and one cast clears a crowd; 0 is a plain dash.
    float maxStrikeCount = 0;
    /// Seconds of the first jump, and of each later one. Too long and the victims walk out of the
    /// chain; too short and the chain cannot be followed by eye.
    float blinkDelay = 0;
    float linkDelay = 0;
    OptionalRef<ParticleSystem> hitSpark;
    OptionalRef<ParticleSystem> enemyHitSpark;
    OptionalRef<ParticleSystem> dashEndVFX;
    OptionalRef<ParticleSystem> enemyDashEndVFX;
    /// Seconds that the trail lives. It is all that shows of the caster, so let it outlast a chain;
    /// much longer and old trails clutter the arena.
    float vfxLastingDuration = 1;
    OptionalRef<SfxSO> blinkSFX;
    /// Seconds that the first contact stays stunned: too long and it cannot escape the next jump's
    /// return, too short and the chain's victims scatter.
    float stunDuration = 1;
    FIELDS_WITH_BASE(DashSO, maxStrikeCount, blinkDelay, linkDelay, hitSpark, enemyHitSpark,
                     dashEndVFX, enemyDashEndVFX, vfxLastingDuration, blinkSFX, stunDuration)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A dash as a bolt, unseen and invincible. It stuns the first enemy it touches, then jumps from
/// enemy to enemy within its range, striking and pushing each.
class LightningDash : public Dash {
public:
    void AbilityStart() override;
    void AbilityEnd() override;
    void SetDataSO(Ref<AbilitySO> so) override;
    float GetAbilityRadius() const override { return Range(); }

private:
    void DashTween(Vec3 movePos, float targetDistance) override;
    void PlayDashVFX() override;
    void CheckCharacterCollision(const Hits& characterHits) override;
    void CheckForWallCollision(const Hits& wallHits) override;
    void Interupted() override;

    Routine Chain();
    Ref<PlayerHandler> NextTarget() const;
    void Blink(const PlayerHandler& target, float seconds);
    /// False if the target has slipped out of reach during the jump.
    bool StrikeLink(Ref<PlayerHandler> target);

    Ref<LightningDashSO> lightningDashSO;
    /// The enemies that this cast has reached.
    std::set<ObjectId> currCollidedPlayer;
    /// From the first contact on, it is the chain that ends the cast.
    bool isChainStart = false;
    RoutineId chainRoutine = 0;
};
