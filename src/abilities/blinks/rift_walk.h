#pragma once

#include "abilities/blinks/blink.h"

class RiftWalkSO : public BlinkSO {
public:
    /// Seconds from the arrival to the pull.
    float delayBeforePull = 0;
    float pullRadius = 0;
    float instantDmgMultiplier = 0;
    float pullDmgMultiplier = 0;
    /// The drag: its seconds, its hop, and their eases.
    float pullDuration = 0;
    float pullUpHeight = 0;
    Ease pullTween = Ease::Linear;
    Ease upTween = Ease::Linear;
    Ease downTween = Ease::Linear;
    OptionalRef<ParticleSystem> pullVFX;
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
