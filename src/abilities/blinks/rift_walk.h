#pragma once

#include "abilities/blinks/blink.h"

class RiftWalkSO : public BlinkSO {
public:
    /// Seconds from the arrival to the pull: too long and everybody has left, too short and it
    /// gives no warning.
    float delayBeforePull = 0;
    /// Units of the pull's reach: too wide and it drags in half the arena, too narrow and only
    /// those already at the arrival are caught.
    float pullRadius = 0;
    /// Factors of the ability's damage for the arrival's hit and for the pull's. Together above
    /// about 1 the rift outdoes every other super.
    float instantDmgMultiplier = 0;
    float pullDmgMultiplier = 0;
    /// The drag: its seconds and its hop in units, and their eases. A long drag leaves the victims
    /// helpless for long; a high hop carries them over walls.
    float pullDuration = 0;
    float pullUpHeight = 0;
    Ease pullTween = Ease::Linear;
    Ease upTween = Ease::Linear;
    Ease downTween = Ease::Linear;
    OptionalRef<ParticleSystem> pullVFX;
    /// Seconds that the pull's effect lives.
    /// Shorter than the effect and it is cut off mid-play; longer does no harm but keeps a spent
    /// object about.
    float pullVFXDuration = 0;
    OptionalRef<SfxSO> impactSFX;
    FIELDS_WITH_BASE(BlinkSO, delayBeforePull, pullRadius, instantDmgMultiplier, pullDmgMultiplier,
                     pullDuration, pullUpHeight, pullTween, upTween, downTween, pullVFX,
                     pullVFXDuration, impactSFX)

    void InitializeAbility(AbilityHandler& handler) override;
    void OnLoaded() override;
};

/// A blink that cuts nobody on its way. It strikes on arrival and leaves a rift, which soon strikes
/// again and drags its victims in. A knock-out by either strike gives the ability back.
class RiftWalk : public Blink {
public:
    void SetDataSO(Ref<AbilitySO> so) override;
    void AbilityEnd() override;
    void AbilityEndEffect() override;

private:
    void DashImpact(Vec3 /*heading*/) override {}
    void Impact(Vec3 heading) override;
    void SpawnEndVFX() override;

    void ShowRift() const;
    void Pull(Vec3 pullPosition);
    void Drag(PlayerHandler& victim, Vec3 pullPosition);
    void ShowInSideColor(const Ref<ParticleSystem>& effect, float lifeSpan) const;

    Ref<RiftWalkSO> superSO;
};
