/*
 * Breakable map objects: hits drain health until one leaves none, which starts the break. A hit
 * survived gives feedback and tells the hit listeners; a break tells the destroy listeners at once
 * and removes the object after a delay. Characters knocked into an obstacle reach the same path
 * through a handler connected at program start.
 */
#include "arena/level/destructable_object.h"

#include "characters/movement/knockback_effect.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "foundation/sound/sound_so.h"

REGISTER(DestructableObject, &DestructableObject::InstantDestroy)

namespace {

[[maybe_unused]] const bool pushedInto = [] {
    KnockbackEffect::breakObstacle.Connect([](Entity& obstacle) {
        if (const auto breakable = obstacle.Get<DestructableObject>()) {
            breakable->DestroyObject({}, 0);
        }
    });
    return true;
}();
/// Time for the break to be seen.
constexpr float kRemovalDelay = 1;
}  // namespace

void DestructableObject::OnCreate() {
    existing.Join(*this);
    health = maxHealth;
    // Paths are baked once, and must still be right after this has broken.
    for (const Ref<Collider>& collider : entity->GetAll<Collider>()) {
        collider->blocksPaths = false;
    }
}

void DestructableObject::OnDestroy() {
    existing.Leave(*this);
}

void DestructableObject::DestroyObject(Callback<> func, float damage) {
    // The health is taken here, before anything else. With maxHealth 3 and fixed damage, two hits
    // leave 2 and 1, and the third breaks it. Otherwise fractions are cut off: 2.9 takes 2.
    if (CanBeDestroyed(isFixedDamage ? 1 : static_cast<int>(damage))) {
        InstantDestroy();
        return;
    }
    // InstantDestroy can break an object that still has health; hits during its last second then
    // end here, without feedback.
    if (isDestroyed) {
        return;
    }
    if (hitSFX) {
        hitSFX->Play3DSound(Position());
    } else {
        Log::Warning("null == hitSFX");
    }
    if (const Ref<Animator> anim = Get<Animator>()) {
        anim->SetTrigger("Hit");
    }
    func();
    OnHitAction.Raise(health);
}

void DestructableObject::InstantDestroy() {
    // The flag is set before listeners run, so one that calls back in here returns at once.
    if (std::exchange(isDestroyed, true)) {
        return;
    }
    if (const Ref<Collider> col = Get<Collider>()) {
        col->SetEnabled(false);
    }
    for (const Ref<Animator>& anim : {Get<Animator>(), Ref<Animator>(otherAnim)}) {
        if (anim) {
            anim->SetTrigger("Break");
        }
    }
    if (breakSFX) {
        breakSFX->Play3DSound(Position());
    }
    OnDestroyAction.Raise();
    entity->Destroy(kRemovalDelay);
}

bool DestructableObject::CanBeDestroyed(int damage) {
    health -= damage;
    return health <= 0;
}
