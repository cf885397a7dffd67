#pragma once

#include "abilities/projectiles/bullet_storm.h"

class KBBulletStormSO : public BulletStormSO {
public:
    /// Each bullet's push.
    float stunDuration = 0;
    float pushbackDistance = 0;
    float pushbackDuration = 0;
    Ease pushbackTweenType = Ease::Linear;
    float pushBackHeight = 0;
    Ease pushbackUpEase = Ease::Linear;
    Ease pushbackDownEase = Ease::Linear;
    FIELDS_WITH_BASE(BulletStormSO, stunDuration, pushbackDistance, pushbackDuration,
                     pushbackTweenType, pushBackHeight, pushbackUpEase, pushbackDownEase)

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
