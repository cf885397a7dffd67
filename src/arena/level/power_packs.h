#pragma once

#include "arena/level/collider_roster.h"
#include "arena/level/level_obj_base.h"
#include "characters/power_pack_type.h"

class DestructableObject;
class PlayerHandler;
class PowerPackData;
class SfxSO;
class Sprite;
class SpriteRenderer;
class StunBarHUD;

namespace PowerPackTypeExtensions {
/// Health, attack or speed, each as likely as the others.
PowerPackType Random();
}  // namespace PowerPackTypeExtensions

struct PowerPackTypeSpritePair {
    PowerPackType key = PowerPackType::Health;
    Ref<Sprite> value;
    FIELDS(key, value)
};

struct PowerPackVFX {
    PowerPackType type = PowerPackType::Health;
    Ref<Entity> packObject;
    FIELDS(type, packObject)
};

/// A crate that throws out a power pack when it breaks. Online, the server throws the pack.
class LevelObjPowerPack : public LevelObjBase {
public:
    LayerMask wallLayer;
    /// Copied to where the crate breaks.
    OptionalRef<Entity> hitVFX;
    Ref<PowerPackData> data;
    float radius = 1;
    Ref<DestructableObject> destructibleObject;
    /// The pack's template.
    Ref<Entity> orbTemplate;
    /// One bar for each hit point; bar i empties when the health drops to i.
    std::vector<Ref<StunBarHUD>> hud;
    OptionalRef<SpriteRenderer> iconRenderer;
    std::vector<PowerPackTypeSpritePair> iconSprites;
    FIELDS_WITH_BASE(LevelObjBase, wallLayer, hitVFX, data, radius, destructibleObject, orbTemplate,
                     hud, iconRenderer, iconSprites)

    PowerPackType Type() const { return type; }
    /// A crate that is given a type before its first frame does not roll one.
    void SetPowerPackType(PowerPackType newType);
    static PowerPackType RandomizePowerPack() { return PowerPackTypeExtensions::Random(); }
    void SpawnPack();
    void IsHit(int healthRemaining);
    void DestroyAction();

private:
    void OnStart() override;
    Vec3 LandingPoint() const;

    PowerPackType type = PowerPackType::Attack;
    bool hasType = false;
};

/// A power pack on the ground, or on its way there.
class LevelObjPack : public Component {
public:
    OptionalRef<SfxSO> PickupSOSFX;
    std::vector<PowerPackVFX> powerPackVFXes;
    FIELDS(PickupSOSFX, powerPackVFXes)

    bool isCollectable = false;
    float powerMultiplier = 0;
    PowerPackType type = PowerPackType::Health;

    void SetType(PowerPackType newType);
    void RandomizeType() { SetType(PowerPackTypeExtensions::Random()); }
    void EnableCollectable();
    /// Hands the pack to a character, whether it touched it or the server says so.
    void AnimateCollected(Ref<PlayerHandler> playerHandler);

    void OnTriggerEnter(Ref<Collider> other) override;

    /// The colliders on every pack's object, so that bots can look out for packs alone; valid
    /// until the next call.
    static const std::vector<const Collider*>& ExistingColliders() { return existing.Colliders(); }

private:
    void OnCreate() override;
    void OnDestroy() override { existing.Leave(*this); }

    static inline ColliderRoster existing;
};

/// Switches on a random choice of a map's crates.
class CrateHandler : public Component {
public:
    std::vector<Ref<Entity>> crates;
    /// Outside 1 to the number of crates, all are used.
    int crateAmount = 0;
    bool isAllSameBooster = false;
    FIELDS(crates, crateAmount, isAllSameBooster)

private:
    void OnStart() override;
    std::vector<Ref<Entity>> ChooseCrates() const;
};
