/*
 * Searches around the caster at each physics step and swings at the first thing worth it. The
 * swing turns towards where the target stood at its start, then checks the reach afresh, so a
 * target that moves away in time is missed. Hit or miss, the caster is released at the end.
 */
#include "abilities/melee/smash.h"

#include "abilities/ability_settings.h"
#include "arena/level/destructable_object.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"

REGISTER(SmashSO)

namespace {

bool IsWorthASwing(const Collider& collider) {
    if (const Ref<BasicMovement> character = collider.Get<BasicMovement>()) {
        // Stunned or invincible characters do not set off a swing.
        return collider.HasTag(Combat::kCharacterTag) && !character->IsStunned &&
               !character->IsInvincible;
    }
    return static_cast<bool>(collider.Get<DestructableObject>());
}

}  // namespace

void SmashSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<Smash>(this);
}

void Smash::OnPhysicsStep() {
    if (!IsReady()) {
        return;
    }
    for (const Ref<Collider>& near : Physics::OverlapSphere(Position(), smashSO->detectionRange)) {
        // The search has no layer mask, so it can find the caster's own collider too.
        if (near->GetEntity() != GetEntity() && IsWorthASwing(*near)) {
            StartRoutine(Smashing(near->GetEntity()));
            return;
        }
    }
}

Routine Smash::Smashing(Ref<Entity> target) {
    IsCasting = true;
    caster.Hold();
    caster->anim->SetTrigger("Attack");
    caster.Play(smashSO->attackSFX);

    const Quat from = LookRotation(caster.Model().Forward());
    const Quat to = LookRotation(WithY(target->Position() - Position()));
    for (float progress = 0; progress < 1;) {
        progress += smashSO->rotateSpeed * Time::kPhysicsStep;
        Entity& turning = smashSO->isAI ? *entity : caster.Model();
        // Progress is read as radians, so a full swing turns by about 57 degrees. A target 90
        // degrees to the side ends up some 33 off the middle, and is hit only if viewAngle is
        // above 66 or so.
        turning.SetRotation(RotateTowards(from, to, progress * kRadiansToDegrees));
        co_await NextPhysicsStep();
    }
    if (target && target->IsActive() && IsInReach(*target)) {
        Hit(*target);
    }
    ReleaseCaster();
}

bool Smash::IsInReach(const Entity& target) const {
    const Vec3 toTarget = target.Position() - Position();
    return Angle(toTarget, caster.Model().Forward()) < smashSO->viewAngle / 2 &&
           Length(toTarget) <= smashSO->maxDistance;
}

void Smash::Hit(const Entity& target) {
    // Raised before any check of kind or team, so breakables and allies charge the roar too.
    caster.Movement().OnUltimateCharges.Raise();
    caster.Play(smashSO->hitSfx);
    if (const Ref<DestructableObject> breakable = target.Get<DestructableObject>()) {
        breakable->DestroyObject(nullptr, 0);
    }
    const Ref<PlayerHandler> character = target.Get<PlayerHandler>();
    if (character && caster.CanHit(*character)) {
        character->BasicMovement()->Stun(smashSO->stunDuration);
    }
}
