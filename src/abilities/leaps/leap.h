#pragma once

#include "abilities/abilities.h"

class GameEvent;

class LeapSO : public AbilitySO {
public:
    /// Units of the leap's top. Too high and it leaves the camera's view; too low and it cannot
    /// clear what it leaps over.
    float height = 0;
    /// Units: the reach of the landing. Too wide and there is no stepping out of it, too narrow
    /// and only a landing on top of someone counts.
    float aoeRadiue = 0;
    bool disableAOE = false;
    /// Seconds of a full leap, and of its rise. A shorter one takes its share of them. Too long and
    /// everybody leaves the landing spot; too short and nobody can. A rise near the whole leap
    /// drops like a stone.
    float duration = 0;
    float durationUp = 0;
    Ease distanceEase = Ease::Linear;
    Ease heightEaseUp = Ease::Linear;
    Ease heightEaseDown = Ease::Linear;
    /// Always goes the full range, however far the stick is pushed.
    bool isForceMaxDistance = false;

    /// What cannot be leapt over, besides the arena's boundary; what cannot be landed in; and whom
    /// the landing hurts.
    LayerMask blockMask;
    LayerMask obstacleMask;
    LayerMask hitMask;
    /// Units: the radius kept clear of walls at the landing. Too wide and the leap lands short of
    /// an open spot; too narrow and it lands inside a wall's edge.
    float wallCollisionWidth = 0.5F;

    OptionalRef<SfxSO> preLeapSfx;
    OptionalRef<SfxSO> landedSfx;
    OptionalRef<ParticleSystem> preLeapVfx;
    OptionalRef<ParticleSystem> landingVfx;
    OptionalRef<ParticleSystem> enemyLandingVfx;
    /// Seconds that the landing's effect lives.
    /// Shorter than the effect and it is cut off mid-play; longer does no harm but keeps a spent
    /// object about.
    float destroyLandingVfxDuration = 1;
    OptionalRef<GameEvent> onPlayerLeapLanded;

    /// The landing's push, and the stun it leaves.
    WallKnockbackData knockback;
    FIELDS_WITH_BASE(AbilitySO, height, aoeRadiue, disableAOE, duration, durationUp, distanceEase,
                     heightEaseUp, heightEaseDown, isForceMaxDistance, blockMask, obstacleMask,
                     hitMask, wallCollisionWidth, preLeapSfx, landedSfx, preLeapVfx, landingVfx,
                     enemyLandingVfx, destroyLandingVfxDuration, onPlayerLeapLanded, knockback)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// An invincible jump, as far as the stick is pushed, whose landing throws enemies outwards.
class Leap : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void SetDataSO(Ref<AbilitySO> so) override { leapSO = so.As<LeapSO>(); }
    void AbilityStartEffect(Vec3 /*movePos*/) override { TakeOff(1); }
    void AbilityEndEffect() override;

    float GetAbilityDistance(float magnitude) const override {
        return Clamp01(magnitude) * Range();
    }
    float GetAbilityRadius() const override { return 2 * leapSO->aoeRadiue; }

private:
    void Init() override { ListenForInterruptions(); }
    void Interupted() override;

    Vec3 PlanLanding(Vec3 aim) const;
    /// These two take `share` of the full leap's time.
    void TakeOff(float share);
    void Fly(float share);
    float GroundHeight() const;
    void Land();
    void Impact();
    void ShowLanding() const;
    void RemoveTrail();

    Ref<LeapSO> leapSO;
    Ref<ParticleSystem> preLeapVfx;
    Vec3 endPos{0};
};
