#pragma once

#include "abilities/melee/melee_ability.h"

class SmashSO : public AbilitySO {
public:
    /// Whatever comes this near is swung at.
    float detectionRange = 2;
    /// The swing takes 1 / `rotateSpeed` seconds, and turns by about a radian at most.
    float rotateSpeed = 5;
    /// Turns the whole character instead of its model.
    bool isAI = false;
    /// The swing lands within this cone, in degrees across, and this distance.
    float viewAngle = 0;
    float maxDistance = 0;
    float stunDuration = 3;
    OptionalRef<SfxSO> attackSFX;
    OptionalRef<SfxSO> hitSfx;
    FIELDS_WITH_BASE(AbilitySO, detectionRange, rotateSpeed, isAI, viewAngle, maxDistance,
                     stunDuration, attackSFX, hitSfx)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A passive: swings at any character or breakable that comes near. It stuns enemies only, but
/// every swing that lands charges the roar.
class Smash : public MeleeAbility {
public:
    void SetDataSO(Ref<AbilitySO> so) override { smashSO = so.As<SmashSO>(); }

private:
    void OnPhysicsStep() override;
    Routine Smashing(Ref<Entity> target);
    bool IsInReach(const Entity& target) const;
    void Hit(const Entity& target);

    Ref<SmashSO> smashSO;
};
