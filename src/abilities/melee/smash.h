#pragma once

#include "abilities/melee/melee_ability.h"

class SmashSO : public AbilitySO {
public:
    /// Units: whatever comes this near is swung at. Too far and the swing starts before anybody is
    /// in reach; too near and enemies walk past it.
    float detectionRange = 2;
    /// The swing takes 1 / `rotateSpeed` seconds, and turns by about a radian at most. Too slow and
    /// the swing is easy to walk out of; too fast and it cannot be seen.
    float rotateSpeed = 5;
    /// Turns the whole character instead of its model.
    bool isAI = false;
    /// The swing lands within this cone, in degrees across, and this distance in units. Too wide or
    /// far and it hits those behind or beside; too narrow or near and it misses those in front.
    float viewAngle = 0;
    float maxDistance = 0;
    /// Seconds that a victim stays stunned: too long and it is a free knock-out, too short and the
    /// swing has no weight.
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
