#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class BasicMovement;
class Drawable;
class ParticleSystem;
class PlayerHandler;

/// Something left on the ground for a while. It sits on a child of the placed object, and takes
/// that with it. None of them tells friend from foe.
class DecayObject : public Component {
public:
    /// Seconds on the ground; with 0 or less it stays for good. Too long and the floor fills with
    /// old ones that nobody remembers placing; too short and it is gone before anyone walks in.
    float lifespan = 0;
    FIELDS(lifespan)

    virtual void SetupTrap();

protected:
    /// Undoes what it has done, just before it goes.
    virtual void Decay() {}
    /// A missing effect is skipped.
    virtual void ActivateVFX(Ref<ParticleSystem> particleSystem);
    void DestroyPlacedObject(float delay = 0);

private:
    Routine Decaying();
};

/// Multiplies the speed of whoever stands in its trigger.
class SpeedZone : public DecayObject {
public:
    /// A factor on the speed of whoever stands in it, added to their other changes of speed: 0.5
    /// halves it, 1.3 adds three tenths, 1 does nothing. Near 0 or below, a character caught in it
    /// cannot walk out; much above 2, a character runs past the aim of anyone chasing it. The
    /// kinds give their own; 1 stands until they do.
    float moveSpeedMod = 1;
    FIELDS_WITH_BASE(DecayObject, moveSpeedMod)

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

protected:
    explicit SpeedZone(float usualMod) : moveSpeedMod(usualMod) {}
    virtual bool Affects(const Collider& /*other*/) const { return true; }

private:
    void Decay() override;

    std::vector<Ref<BasicMovement>> basicMovements;
};

class SlowTrap : public SpeedZone {
public:
    SlowTrap() : SpeedZone(0.5F) {}
};

class Beacon : public SpeedZone {
public:
    Beacon() : SpeedZone(1.3F) {}

    OptionalRef<ParticleSystem> beaconVfx;
    /// Seconds from being placed until its light shows; the speed counts from the start. Too long
    /// and characters run through it without seeing why they sped up; at 0 it lights while it
    /// lands.
    float beaconVfxDelay = 1;
    FIELDS_WITH_BASE(SpeedZone, beaconVfx, beaconVfxDelay)

    void SetupTrap() override;

private:
    bool Affects(const Collider& other) const override;
    Routine LightUp();
};

/// Holds the first character that steps on it, and is then used up.
class ImmobileTrap : public DecayObject {
public:
    /// Seconds that it holds the character that stepped on it. Above about 3 the victim is as good
    /// as knocked out, with nothing to do; below about 0.3 it is not felt as caught at all.
    float stunDuration = 0;
    OptionalRef<ParticleSystem> destroyVFX;
    OptionalRef<ParticleSystem> captureVFX;
    OptionalRef<ParticleSystem> initiateVFX;
    Ref<Drawable> meshRenderer;
    /// Characters with this tag pass over it.
    std::string ignoreTag;
    FIELDS_WITH_BASE(DecayObject, stunDuration, destroyVFX, captureVFX, initiateVFX, meshRenderer,
                     ignoreTag)

    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void Decay() override;
    Routine Capture();
    void SetHeld(bool isHeld);

    Ref<BasicMovement> targetPlayer;
    bool isTriggered = false;
};

/// One end of a pair of portals. It opens and hums, but carries nobody.
class Teleportation : public DecayObject {
public:
    OptionalRef<ParticleSystem> openVfx;
    OptionalRef<ParticleSystem> loopVfx;
    /// Seconds from the opening effect to the hum that loops. Shorter than the opening effect and
    /// the two overlap into a muddle; much longer and the portal stands dark, as if closed.
    float loopDelay = 1;
    FIELDS_WITH_BASE(DecayObject, openVfx, loopVfx, loopDelay)

    Ref<Teleportation> linkPortal;
    Ref<PlayerHandler> portalOwner;

    void SetupLinkPortal(Ref<Teleportation> portal, Ref<PlayerHandler> owner);

private:
    void OnStart() override { StartRoutine(Open()); }
    Routine Open();
};

class DestroyAfterDuration : public Component {
public:
    /// Seconds from its creation until its object goes. Too long and spent objects pile up; too
    /// short and they vanish before they are seen.
    float duration = 0;
    FIELDS(duration)

private:
    void OnCreate() override { entity->Destroy(duration); }
};

/// A marker without behaviour.
class IceBomb : public Component {};
