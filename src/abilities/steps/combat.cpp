/*
 * Turns physics results into characters and breakables, and applies damage and pushes to
 * characters. Colliders are looked up in a shared cache, and those without a match are passed
 * over, so callers can hand in unsorted sweeps. Nothing is kept here between calls. Damage and
 * Push are separate steps, so that a caller can leave out the push when the damage has already
 * knocked the victim out.
 */
#include "abilities/steps/combat.h"

#include "arena/level/destructable_object.h"
#include "arena/level/level_obj_base.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "foundation/objects/collider_cache.h"

namespace {

void AddCharacter(Characters& characters, const Ref<Collider>& collider) {
    if (const Ref<PlayerHandler> character =
            ColliderCacheSingleton::Find<PlayerHandler>(collider)) {
        characters.push_back(character);
    }
}

void Knock(const Ref<Collider>& collider) {
    if (const auto breakable = ColliderCacheSingleton::Find<DestructableObject>(collider)) {
        breakable->DestroyObject(nullptr, 0);
    }
}

}  // namespace

namespace Combat {

bool CanBeHit(const PlayerHandler& character) {
    const BasicMovement& movement = *character.BasicMovement();
    return !movement.IsInvincible && !movement.IsStunned && !movement.IsRespawning;
}

// Nothing merges repeats: a character found through two colliders is listed twice.
Characters CharactersIn(const Hits& hits) {
    Characters characters;
    for (const RaycastHit& hit : hits) {
        AddCharacter(characters, hit.collider);
    }
    return characters;
}

Characters CharactersWithin(Vec3 centre, float radius, LayerMask layers, HitLimit limit) {
    Characters characters;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, layers, limit)) {
        AddCharacter(characters, collider);
    }
    return characters;
}

bool IsMapObject(const Entity& object, ObjectTypeID kind) {
    const Ref<LevelObjBase> mapObject = object.Get<LevelObjBase>();
    // An object without a LevelObjBase is of no kind, so the answer is false.
    return mapObject && mapObject->TypeID == kind;
}

bool IsBreakable(const Entity& object) {
    return object.Get<DestructableObject>() ||
           IsMapObject(object, ObjectTypeID::DESTRUCTIBLE_BLOCKER);
}

void KnockBreakables(const Hits& hits) {
    for (const RaycastHit& hit : hits) {
        Knock(hit.collider);
    }
}

void KnockBreakablesWithin(Vec3 centre, float radius, LayerMask layers, HitLimit limit) {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, layers, limit)) {
        Knock(collider);
    }
}

bool Damage(Ref<PlayerHandler> attacker, PlayerHandler& victim, float damage, float stunDuration) {
    const bool isByLocalPlayer = PlayerHandlerExtension::GetIsLocalPlayer(attacker);
    // ReduceHealth takes the stun before the damage, the reverse of this function's order; both
    // are floats here, so a swap would still compile.
    return victim.BasicMovement()->ReduceHealth(stunDuration, damage, isByLocalPlayer, attacker);
}

void Push(PlayerHandler& victim, const KnockbackData& push, KillCallback onKilled) {
    BasicMovement& movement = *victim.BasicMovement();
    // An immune victim is not moved, and onKilled is dropped uncalled along with the push.
    if (!movement.IsCCImmune) {
        movement.KnockBack(push, true, false, std::move(onKilled), 0);
    }
}

}  // namespace Combat
