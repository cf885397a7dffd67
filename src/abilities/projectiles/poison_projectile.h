#pragma once

#include "abilities/projectiles/projectile.h"

/// A cloud that drifts a set distance, through walls, and then stays for its life span. It poisons
/// the enemies around it rather than those it touches, so it needs no collider.
class PoisonProjectile : public Projectile {
public:
    /// `interval` is the time between bites of its poison, and also before the cloud first bites.
    void SetPoisonProjectile(float travelDistance, Vec3 origin, float interval);

private:
    /// The life span starts on arrival.
    void AutoDecay() override {}
    void ProjectileUpdate() override;
    void CheckCollision(Ref<Collider> /*other*/) override {}

    void Drift();
    void PoisonThoseNearby() const;

    float distance = 0;
    Vec3 originPos{0};
    float damageInterval = 0;
    bool isStartDecay = false;
    float nextTickTime = 0;
};
