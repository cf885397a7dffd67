/*
 * Turns contact with a trigger into damage. The one kind deals it at once on entry; the other
 * enters itself with the character's `StunHandler` and takes itself off on exit, so the two calls
 * must stay paired.
 */
#include "arena/level/hazards.h"

#include "arena/level/contacts.h"
#include "arena/level/destructable_object.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "foundation/online_match.h"

REGISTER(HitBox)
REGISTER(DOT_Interactable)

void HitBox::OnTriggerEnter(Ref<Collider> other) {
    if (const Ref<PlayerHandler> victim = other->Get<PlayerHandler>()) {
        HurtByHazard(*victim, damageAmount, isPercentageBase);
    }
}

void DOT_Interactable::OnTriggerEnter(Ref<Collider> other) {
    if (OnlineMatch::IsPlayingMulti()) {
        return;
    }
    if (other->HasTag("Player")) {
        // The handler is given this object as the key, by which the exit finds the entry again.
        other->Get<StunHandler>()->AddDOTObject(this, DamagePercentage);
    }
    if (const auto breakable = other->Get<DestructableObject>()) {
        breakable->InstantDestroy();
    }
}

void DOT_Interactable::OnTriggerExit(Ref<Collider> other) {
    if (!OnlineMatch::IsPlayingMulti() && other->HasTag("Player")) {
        other->Get<StunHandler>()->RemoveDOTObject(this);
    }
}
