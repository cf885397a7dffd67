#pragma once

#include "arena/level/collider_roster.h"
#include "engine/scene/component.h"

class Animator;
class ParticleSystem;
class PlayerHandler;
class SfxSO;

/// A candy. A character that touches it takes it; online, the server decides who does.
class Orb : public Component {
public:
    bool isCollectable = true;
    /// The trigger, which is enabled exactly while the orb can be collected.
    Ref<Collider> col;
    OptionalRef<Animator> anim;
    OptionalRef<SfxSO> PickupSOSFX;
    FIELDS(isCollectable, col, anim, PickupSOSFX)

    bool isPicked = false;

    /// The character of this collider, if it may pick things up by touch just now.
    static Ref<PlayerHandler> CollectorOf(Ref<Collider> toucher);

    void Collectable(bool canBeCollected);
    void EnableCollectable() { Collectable(true); }
    void ActivateSpawnVfx();
    /// Shows a pickup that the server has decided.
    void AnimateCollected();
    /// Throws the orb in an arc; it can be collected once it has landed.
    void HopTo(Vec3 landing);

    void OnTriggerStay(Ref<Collider> other) override;

    /// The colliders on every orb's object, so that bots can look out for orbs alone; valid until
    /// the next call.
    static const std::vector<const Collider*>& ExistingColliders() { return existing.Colliders(); }

protected:
    void OnCreate() override {
        existing.Join(*this);
        Collectable(isCollectable);
    }
    void OnDestroy() override { existing.Leave(*this); }
    /// After each pickup by touch.
    virtual void OrbCollected(Ref<PlayerHandler> /*collector*/) {}

private:
    void ShowPickup(bool isHeard);

    static inline ColliderRoster existing;
};

/// The animations of an orb's model.
class OrbTemplate : public Component {
public:
    std::string spawnAnimTrigger = "TriggerSpawn";
    std::string growthOneTrigger = "TriggerGrow1";
    std::string growthTwoTrigger = "TriggerGrow2";
    std::string invulnVfxTrigger = "TriggerInvul";
    OptionalRef<Entity> destroyVfx;
    Ref<Animator> anim;
    FIELDS(spawnAnimTrigger, growthOneTrigger, growthTwoTrigger, invulnVfxTrigger, destroyVfx, anim)

    void ActivateSpawnEffect();
    void SetOrbGrowthStage(int growthStage);
    void TriggerStageOneGrowth();
    void TriggerStageTwoGrowth();
    void ActivateInvulnEffect(bool isActivate);
    void ActivateDestroyEffect();
    static void ActivateVFX(Ref<ParticleSystem> vfx, bool isActivate);
};
