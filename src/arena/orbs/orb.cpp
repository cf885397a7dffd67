/*
 * Turns a touch into a pickup for orbs, and drives the animator of an orb's model. The
 * `isCollectable` flag and the trigger collider are switched together through `Collectable`, so an
 * orb in flight or already taken does not react to touch. `HopTo` closes the orb for the length of
 * the throw and the landing callback opens it again. A touch closes it once more before it is
 * handed to `Carrying`.
 */
#include "arena/orbs/orb.h"

#include "arena/orbs/carrying.h"
#include "arena/orbs/orb_data.h"
#include "arena/orbs/orb_spawner.h"
#include "characters/movement/basic_movement.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/objects/collider_cache.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/null_safe.h"

REGISTER(Orb)
REGISTER(OrbTemplate, &OrbTemplate::ActivateSpawnEffect, &OrbTemplate::SetOrbGrowthStage,
         &OrbTemplate::ActivateInvulnEffect, &OrbTemplate::ActivateDestroyEffect)

Ref<PlayerHandler> Orb::CollectorOf(Ref<Collider> toucher) {
    const Ref<PlayerHandler> character = ColliderCacheSingleton::Find<PlayerHandler>(toucher);
    // Testing `character` first keeps the later terms from dereferencing null. Online the result
    // is null for everyone, so no touch is decided locally.
    const bool canCollect = character && !OnlineMatch::IsPlayingMulti() &&
                            !character->BasicMovement()->IsStunned &&
                            !character->OrbHandler()->isOrbCollectDisabled;
    return canCollect ? character : nullptr;
}

void Orb::Collectable(bool canBeCollected) {
    isCollectable = canBeCollected;
    col->SetEnabled(canBeCollected);
}

void Orb::ActivateSpawnVfx() {
    AnimatorExtensions::NullSafeSetTrigger(anim, "TriggerDrop");
}

void Orb::HopTo(Vec3 landing) {
    // Closed before the throw, or a character under the arc could take the orb in mid-air.
    Collectable(false);
    OrbSpawner::OrbData()->Hop().Throw(entity, landing, {this, &Orb::EnableCollectable});
}

// Runs for as long as contact lasts, so a character that was stunned when it touched the orb can
// still take it once the stun ends, without stepping out and in again.
void Orb::OnTriggerStay(Ref<Collider> other) {
    const Ref<PlayerHandler> collector = isCollectable ? CollectorOf(other) : nullptr;
    if (!collector) {
        return;
    }
    // Must come before the orb is handed over: with two characters touching it, the second call
    // finds `isCollectable` false and the orb counts once.
    Collectable(false);
    isPicked = true;
    ShowPickup(collector->IsClient());
    Carrying::AddOrb(*collector->OrbHandler(), this);
    OrbCollected(collector);
}

void Orb::AnimateCollected() {
    ShowPickup(true);
}

// `isHeard` gates the sound alone; the collect animation is triggered either way.
void Orb::ShowPickup(bool isHeard) {
    if (isHeard && PickupSOSFX) {
        PickupSOSFX->Play3DSound(Position());
    }
    AnimatorExtensions::NullSafeSetTrigger(anim, "TriggerCollect");
}

void OrbTemplate::ActivateSpawnEffect() {
    anim->SetTrigger(spawnAnimTrigger);
}

void OrbTemplate::SetOrbGrowthStage(int growthStage) {
    anim->SetInteger("CurrGrowth", growthStage);
    // Stages other than 1 and 2 change the integer but fire no trigger.
    if (growthStage == 1) {
        TriggerStageOneGrowth();
    } else if (growthStage == 2) {
        TriggerStageTwoGrowth();
    }
}

void OrbTemplate::TriggerStageOneGrowth() {
    Log::Info("Trigger stage one growth : " + growthOneTrigger);
    anim->SetTrigger(growthOneTrigger);
}

void OrbTemplate::TriggerStageTwoGrowth() {
    anim->SetTrigger(growthTwoTrigger);
}

void OrbTemplate::ActivateInvulnEffect(bool isActivate) {
    // The trigger fires on switching on alone, while the bool is written both ways.
    if (isActivate) {
        anim->SetTrigger(invulnVfxTrigger);
    }
    anim->SetBool("IsInvuln", isActivate);
}

void OrbTemplate::ActivateDestroyEffect() {
    if (destroyVfx) {
        Instantiate(destroyVfx, Position(), Quat(1, 0, 0, 0));
    }
}

void OrbTemplate::ActivateVFX(Ref<ParticleSystem> vfx, bool isActivate) {
    if (!vfx) {
        Log::Warning("null == vfx");
    } else if (isActivate) {
        EffectManager::PlayVFX(vfx);
    } else {
        vfx->GetEntity()->SetActive(false);
    }
}
