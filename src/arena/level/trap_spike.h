#pragma once

#include "arena/level/level_obj_base.h"

class HitBox;

/// Spikes that creep up out of the floor, hurt whoever is in the box of the trap's own scale, and
/// sink again. Its animator, if any, gets "Rise" as they begin.
class LevelObjTrapSpike : public LevelObjBase {
public:
    /// Seconds of sinking, of rising, of standing, and of the wait before each rise.
    float resetDuration = 0;
    float startDuration = 0;
    float idleDuration = 0;
    float startDelayDuration = 0;
    LayerMask hitMask;
    Ref<Entity> spikeObj;
    /// Switched on from the strike until the spikes are down, for those who walk in.
    OptionalRef<HitBox> hitBox;
    float downOffset = -0.5F;
    float upOffset = -0.15F;
    float damageAmount = 0;
    bool isPercentageBase = false;
    FIELDS_WITH_BASE(LevelObjBase, resetDuration, startDuration, idleDuration, startDelayDuration,
                     hitMask, spikeObj, hitBox, downOffset, upOffset, damageAmount,
                     isPercentageBase)

    void SpikeStart();
    void SpikeIdle();
    void ResetSpike();

private:
    void InitLevelObj() override;
    void Rest();
    void SetHitBoxActive(bool isActive);
};
