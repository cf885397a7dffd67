/*
 * Small stateless helpers for map objects: they tell whether an occupant is gone, pick characters
 * out of touched colliders, deal hazard damage and trigger animations.
 */
#include "arena/level/contacts.h"

#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

bool HasVanished(const Ref<Entity>& occupant) {
    return !occupant || !occupant->IsActive();
}

// Keeps the order of the colliders and drops those without a character. Duplicates stay: a
// character found through two colliders is listed twice, so a caller that hurts each entry would
// hurt it twice.
std::vector<Ref<PlayerHandler>> CharactersAmong(const std::vector<Ref<Collider>>& colliders) {
    std::vector<Ref<PlayerHandler>> characters;
    for (const Ref<Collider>& collider : colliders) {
        if (const Ref<PlayerHandler> character = collider->Get<PlayerHandler>()) {
            characters.push_back(character);
        }
    }
    return characters;
}

void HurtByHazard(const PlayerHandler& victim, float amount, bool isShare) {
    // One flying off is knocked out already: a second blow would only report that again.
    if (victim.BasicMovement()->IsRespawning) {
        return;
    }
    if (isShare) {
        victim.BasicMovement()->ReduceHealthPercentageBase(0, amount, false, nullptr, false);
    } else {
        victim.BasicMovement()->ReduceHealth(0, amount, false, nullptr);
    }
}

// Does nothing without an animator, so callers need not check first.
void Cue(const Component& object, const std::string& trigger) {
    if (const Ref<Animator> anim = object.Get<Animator>()) {
        anim->SetTrigger(trigger);
    }
}
