/*
 * Runs the things left on the ground: a lifespan timer that first undoes an object's effect and
 * then removes it, zones that change speed, a trap that holds one character, and a portal that
 * plays its effects. SetupTrap has to be called for the lifespan to count. Zones and the trap
 * remember whom they affected, so that Decay can undo exactly that.
 */
#include "abilities/traps/decay_objects.h"

#include <algorithm>

#include "abilities/steps/combat.h"
#include "characters/feedback/effect_handler.h"
#include "characters/movement/basic_movement.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"

REGISTER(DecayObject)
REGISTER(SlowTrap)
REGISTER(Beacon)
REGISTER(ImmobileTrap)
REGISTER(Teleportation)
REGISTER(DestroyAfterDuration)
REGISTER(IceBomb)

namespace {

/// Seconds that a used trap stays, for its last effect.
constexpr float kRemainsSeconds = 0.5F;

}  // namespace

void DecayObject::SetupTrap() {
    if (lifespan > 0) {
        StartRoutine(Decaying());
    }
}

Routine DecayObject::Decaying() {
    co_await Seconds(lifespan);
    // Must precede the destruction, or characters still inside would keep their changed speed or
    // stay held.
    Decay();
    DestroyPlacedObject();
}

void DecayObject::DestroyPlacedObject(float delay) {
    (entity->Parent() ? entity->Parent() : GetEntity())->Destroy(delay);
}

void DecayObject::ActivateVFX(Ref<ParticleSystem> particleSystem) {
    EffectHandler::ActivateVFX(particleSystem);
}

void SpeedZone::OnTriggerEnter(Ref<Collider> other) {
    const Ref<BasicMovement> movement = other->Get<BasicMovement>();
    if (movement && Affects(*other)) {
        // The change is added, not multiplied: a factor of 0.5 adds -0.5 here, and leaving adds
        // 0.5 back. Overlapping zones can therefore be left in any order.
        movement->MoveSpeedUpdate(moveSpeedMod - 1);
        basicMovements.push_back(movement);
    }
}

void SpeedZone::OnTriggerExit(Ref<Collider> other) {
    const Ref<BasicMovement> movement = other->Get<BasicMovement>();
    const auto entry = std::ranges::find(basicMovements, movement);
    // Only a character listed on entry is given its speed back; one that Affects refused was never
    // changed.
    if (movement && entry != basicMovements.end()) {
        movement->MoveSpeedUpdate(1 - moveSpeedMod);
        basicMovements.erase(entry);
    }
}

void SpeedZone::Decay() {
    // Empties the list before undoing, so a later exit finds no entry and cannot undo the change
    // twice.
    for (const Ref<BasicMovement>& movement : std::exchange(basicMovements, {})) {
        if (movement) {
            movement->MoveSpeedUpdate(1 - moveSpeedMod);
        }
    }
}

void Beacon::SetupTrap() {
    // Starts the lifespan countdown, without which the beacon would never expire.
    SpeedZone::SetupTrap();
    StartRoutine(LightUp());
}

bool Beacon::Affects(const Collider& other) const {
    return other.HasTag(Combat::kCharacterTag);
}

Routine Beacon::LightUp() {
    co_await Seconds(beaconVfxDelay);
    ActivateVFX(beaconVfx);
}

void ImmobileTrap::OnTriggerEnter(Ref<Collider> other) {
    const Ref<BasicMovement> movement = other->Get<BasicMovement>();
    if (isTriggered || !movement || !other->HasTag(Combat::kCharacterTag) ||
        other->HasTag(ignoreTag)) {
        return;
    }
    // Never cleared, so the trap takes one victim, even during its last moments.
    isTriggered = true;
    targetPlayer = movement;
    StartRoutine(Capture());
}

Routine ImmobileTrap::Capture() {
    SetHeld(true);
    targetPlayer->Anim()->SetTrigger("Trap");
    ActivateVFX(initiateVFX);
    // Only the mesh goes; the object has to stay to time the hold and play its effects.
    meshRenderer->SetEnabled(false);
    if (captureVFX) {
        captureVFX->GetEntity()->SetPosition(targetPlayer->Position());
    }
    ActivateVFX(captureVFX);

    co_await Seconds(stunDuration);
    Decay();
    ActivateVFX(destroyVFX);
    DestroyPlacedObject(kRemainsSeconds);
}

void ImmobileTrap::Decay() {
    // The end of the hold or of the lifespan may come first. Clearing the target makes a second
    // call do nothing, and a trap that caught nobody has nothing to release.
    if (targetPlayer) {
        SetHeld(false);
        targetPlayer = nullptr;
    }
}

void ImmobileTrap::SetHeld(bool isHeld) {
    targetPlayer->IsCapture = isHeld;
    targetPlayer->MovementActivate(!isHeld);
    targetPlayer->Anim()->SetBool("IsTrap", isHeld);
}

void Teleportation::SetupLinkPortal(Ref<Teleportation> portal, Ref<PlayerHandler> owner) {
    linkPortal = portal;
    portalOwner = owner;
}

Routine Teleportation::Open() {
    ActivateVFX(openVfx);
    co_await Seconds(loopDelay);
    ActivateVFX(loopVfx);
}
