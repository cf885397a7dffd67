#pragma once

#include "abilities/steps/combat.h"
#include "engine/core/color.h"

class Animator;
class BulletDashSO;
class ParticleSystem;
class SfxSO;

/// The bullet dash's bomb: it marks its reach, waits out its fuse, and throws enemies outwards.
class TimerTrap : public Component {
public:
    OptionalRef<ParticleSystem> explodeVFX;
    /// Seconds that the blast's effect lasts; the blast itself hits at once. Longer than the
    /// effect's own life and nothing more shows; much shorter and it is cut off mid-burst.
    float vfxDuration = 1;
    OptionalRef<SfxSO> explodeSFX;
    Ref<Animator> anim;
    /// A marker one unit across, which is scaled to the blast.
    Ref<ParticleSystem> indicator;
    FIELDS(explodeVFX, vfxDuration, explodeSFX, anim, indicator)

    /// Lights the fuse. `damage` is the dash's own, before the bomb's multiplier.
    void SetTrap(float damage, Color indicatorColor, Ref<BulletDashSO> bulletDashSO,
                 Ref<PlayerHandler> trapOwner, KillCallback onPlayedKilled);

private:
    Routine Fuse();
    void CheckHit() const;

    float blastDamage = 0;
    Ref<BulletDashSO> settings;
    Ref<PlayerHandler> owner;
    KillCallback onKilled;
};
