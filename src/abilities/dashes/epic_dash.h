#pragma once

#include <set>

#include "abilities/abilities.h"

class GameEvent;

class EpicDashSO : public AbilitySO {
public:
    /// Seconds, however far the dash gets. Too long and it is easy to dodge; too short and it
    /// cannot be seen coming.
    float dashDuration = 0;
    Ease dashTweenType = Ease::Linear;
    /// Characters and breakables.
    LayerMask hitLayer;
    LayerMask wallLayer;
    /// Units added to the 2 that the caster's own box is wide. Too wide and it hits what it only
    /// passed; at 0 only a dead-on hit counts.
    float width = 0;
    Ref<WallKnockbackSO> knockbackSO;
    OptionalRef<ParticleSystem> dashVFX;
    OptionalRef<ParticleSystem> enemyDashVFX;
    OptionalRef<SfxSO> dashSFX;
    /// Seconds that a victim stays stunned: too long and it cannot answer the follow-up, too short
    /// and the hit has no weight.
    float stunDuration = 0;
    /// Raised by a hit that a player deals or takes.
    OptionalRef<GameEvent> onHit;
    /// Factors of the damage, for a hit at the far end of the range and for one at its start. The
    /// wider apart, the more a close hit pays; a maximum too high makes one hit a knock-out.
    float minDamageMultiplier = 0.2F;
    float maxDamageMultiplier = 2;
    FIELDS_WITH_BASE(AbilitySO, dashDuration, dashTweenType, hitLayer, wallLayer, width,
                     knockbackSO, dashVFX, enemyDashVFX, dashSFX, stunDuration, onHit,
                     minDamageMultiplier, maxDamageMultiplier)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A wide, invincible charge that bowls over every enemy and crate in its way, each once, and stops
/// for nothing but a wall.
class EpicDash : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void AbilityEnd() override;
    void SetDataSO(Ref<AbilitySO> so) override { epicDashSO = so.As<EpicDashSO>(); }
    void AbilityStartEffect(Vec3 aim) override;

    float GetAbilityDistance(float /*magnitude*/) const override { return Range(); }
    float GetAbilityDistanceWithWallCollision(Vec3 aim) const override;
    float GetAbilityWidth() const override { return epicDashSO->width; }
    float GetAbilityHeight() const override { return Range(); }

private:
    void Init() override { ListenForKnockOut(); }
    void Interupted() override;
    void OnFrame() override;

    void ShowDash(const Ref<ParticleSystem>& effect);
    void Bowl(const RaycastHit& hit);
    void StrikeEnemy(Ref<PlayerHandler> victim);
    bool IsAtWall() const;

    Ref<EpicDashSO> epicDashSO;
    Ref<ParticleSystem> dashVFX;
    Vec3 direction{0};
    Vec3 dashStartPoint{0};
    TweenId dashTweenID = 0;
    /// The enemies and breakables that this cast has hit.
    std::set<ObjectId> struck;
};
