#pragma once

#include "abilities/projectiles/bullet_storm.h"

class KBBulletStormSO : public BulletStormSO {
public:
    /// Each bullet's push, and the stun it leaves.
    WallKnockbackData knockback;
    FIELDS_WITH_BASE(BulletStormSO, knockback)

    void InitializeAbility(AbilityHandler& handler) override;
    /// This storm draws no angles, and has one bullet and its own push for both sides.
    void OnLoaded() override {}
};

/// A storm that fires its whole series along the aim. The bullets share the ability's damage.
class KBBulletStorm : public BulletStorm {
public:
    void SetDataSO(Ref<AbilitySO> so) override;

private:
    Routine SpawnBullet(Vec3 aim) override;

    Ref<KBBulletStormSO> kbBulletStormSO;
};
