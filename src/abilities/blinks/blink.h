#pragma once

#include "abilities/abilities.h"

class BlinkSO : public AbilitySO {
public:
    /// Units: the reach of the arrival's push. Too wide and there is no stepping out of it, too
    /// narrow and only a blink onto someone counts.
    float impactRadius = 0;
    /// Seconds from the cast to the arrival, and from there until the caster can move again. A
    /// longer wait gives the enemies time to leave the spot; a longer recovery leaves the caster
    /// open after it.
    float preBlinkDelayDuration = 0;
    float recoveryDuration = 0;
    LayerMask obstacleMask;
    /// Whom the blink hurts.
    LayerMask impactMask;
    /// Always goes the full range, however far the stick is pushed.
    bool isForceMaxDistance = false;
    Color friendlyColor = kWhite;
    Color hostileColor{1, 0, 0, 1};

    OptionalRef<ParticleSystem> vfxTemplateStart;
    OptionalRef<ParticleSystem> enemyVFXStart;
    /// Seconds that the departure's effect lives, and below the arrival's, the trail's and a
    /// knock-out's: too short and the blink cannot be followed by eye, too long and they cover the
    /// fight.
    float startVfxDuration = 0;
    /// One unit across; it is scaled to the impact.
    OptionalRef<ParticleSystem> vfxTemplateEnd;
    OptionalRef<ParticleSystem> enemyVFXEnd;
    /// Seconds that the arrival's effect lives. Shorter than the effect and it is cut off
    /// mid-burst; longer does no harm but keeps a spent object about.
    float endVfxDuration = 0;
    OptionalRef<ParticleSystem> trailsVFX;
    OptionalRef<ParticleSystem> enemyTrailsVFX;
    /// Seconds; also how long the effect of a knock-out takes to fly to the caster. Too short and
    /// the trail is cut off and the knock-out's effect darts across too fast to follow; too long
    /// and it still crawls towards the caster after the caster has moved on.
    float trailsVFXDuration = 0;
    OptionalRef<ParticleSystem> hitVFX;
    OptionalRef<ParticleSystem> killedVFX;
    OptionalRef<ParticleSystem> enemyKilledVFX;
    /// Seconds that a knock-out's effect lives. Shorter than the effect and it is cut off before it
    /// reaches the caster; longer does no harm but keeps a spent object about.
    float killedVFXDuration = 0;
    OptionalRef<SfxSO> voSFX;
    OptionalRef<SfxSO> killSFX;

    /// The arrival's push, and the stun it leaves.
    WallKnockbackData knockback;
    FIELDS_WITH_BASE(AbilitySO, impactRadius, preBlinkDelayDuration, recoveryDuration, obstacleMask,
                     impactMask, isForceMaxDistance, friendlyColor, hostileColor, vfxTemplateStart,
                     enemyVFXStart, startVfxDuration, vfxTemplateEnd, enemyVFXEnd, endVfxDuration,
                     trailsVFX, enemyTrailsVFX, trailsVFXDuration, hitVFX, killedVFX,
                     enemyKilledVFX, killedVFXDuration, voSFX, killSFX, knockback)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A teleport, over walls too, that cuts every enemy along its line and pushes those around its
/// arrival. A knock-out by the arrival gives the super back at once.
class Blink : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void PlayerKilled(Ref<PlayerHandler> victim) override;
    void SetDataSO(Ref<AbilitySO> so) override { blinkSO = so.As<BlinkSO>(); }
    void AbilityStartEffect(Vec3 movePos) override;
    void AbilityEndEffect() override { SpawnEndVFX(); }

    float GetAbilityDistance(float magnitude) const override {
        return Clamp01(magnitude) * Range();
    }
    float GetAbilityRadius() const override { return blinkSO->impactRadius; }
    float GetAbilityHeight() const override { return Range(); }

protected:
    /// The strike along the line, at the cast.
    virtual void DashImpact(Vec3 heading);
    /// The strike on arrival. It must give the caster its movement back and end its invincibility.
    virtual void Impact(Vec3 heading);
    virtual void SpawnEndVFX();
    void ShowHit(const PlayerHandler& victim) const;

    Ref<BlinkSO> blinkSO;

private:
    void Init() override { ListenForKnockOut(); }
    void Interupted() override;

    void ShowDeparture();
    float DistanceAlong(Vec3 heading, float magnitude) const;
    Routine Blinking(Vec3 heading, Vec3 offset);
    void Recover(bool hasKnockedOut);

    /// The last aim, on the ground.
    Vec3 direction{0};
    RoutineId blinkRoutine = 0;
};
