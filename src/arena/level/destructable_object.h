#pragma once

#include "arena/level/collider_roster.h"
#include "engine/scene/component.h"

class Animator;
class Collider;
class SfxSO;

/// Gives a map object health. Its animator, if any, gets the triggers "Hit" and "Break".
/// It breaks at most once, and is gone a second later.
class DestructableObject : public Component {
public:
    /// How many a typical map holds, for the cache from colliders.
    static constexpr size_t colliderCacheCapacity = 32;
    OptionalRef<SfxSO> breakSFX;
    OptionalRef<SfxSO> hitSFX;
    /// Gets the trigger "Break", as the object's own animator does.
    OptionalRef<Animator> otherAnim;
    /// Every hit takes 1 health, whatever its damage.
    bool isFixedDamage = true;
    /// The game server's name for it; unique within a map.
    int ObjectID = 0;
    int maxHealth = 0;
    FIELDS(breakSFX, hitSFX, otherAnim, isFixedDamage, ObjectID, maxHealth)

    int Health() const { return health; }
    bool IsDestroyed() const { return isDestroyed; }

    /// One hit. `func` runs if the object survives it.
    void DestroyObject(Callback<> func = {}, float damage = 0);
    void InstantDestroy();
    void SetDestructibleAction(Callback<> action) { OnDestroyAction.Add(std::move(action)); }
    /// The action hears the health left after each hit survived.
    void SetHitAction(Callback<int> action) { OnHitAction.Add(std::move(action)); }
    void SetHealth(float hp) { health = static_cast<int>(hp); }
    /// Takes the damage, and tells whether no health is left. It does not break the object.
    bool CanBeDestroyed(int damage);

    /// How many have been created and not yet destroyed, so that bots need not look out for them
    /// on a map that has none.
    static int Existing() { return existing.Count(); }
    /// The colliders on the objects of those, so that bots can look out for them alone; valid
    /// until the next call.
    static const std::vector<const Collider*>& ExistingColliders() { return existing.Colliders(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline ColliderRoster existing;

    Event<> OnDestroyAction;
    Event<int> OnHitAction;
    int health = 0;
    bool isDestroyed = false;
};
