/*
 * Turns the caster to its aim during a wind-up, then strikes everything in a cone at once. Execute
 * holds the caster and starts the routine, which shows the blast, deals the damage and raises the
 * event before AbilityEnd lets go of the caster. The direction is fixed at the cast, so targets
 * can leave the cone during the wind-up.
 */
#include "abilities/melee/blast.h"

#include "abilities/ability_settings.h"
#include "arena/bushes/brush_interactable.h"
#include "arena/level/destructable_object.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "foundation/effects/effect_manager.h"

REGISTER(BlastSO)

namespace {

/// The opening of the aiming cone at scale 1.
constexpr float kConeDegrees = 30;

}  // namespace

void BlastSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<Blast>(this);
}

bool Blast::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    const Vec3 direction = Normalized(WithY(aim));
    MarkCast();
    caster.Hold();
    TurnTowards(direction);
    caster.Play(blastSO->windupSFX);
    StartRoutine(WindUp(direction));
    return true;
}

void Blast::AbilityEnd() {
    Abilities::AbilityEnd();
    caster.Release();
}

float Blast::GetAbilityAngle() const {
    // A scale and not degrees: an opening of 60 gives 2.
    return blastSO->angle / kConeDegrees;
}

void Blast::TurnTowards(Vec3 direction) {
    const auto face = [this](Vec3 heading) { caster.TurnAtOnce(heading); };
    // Lasts as long as the wind-up, so that the model faces the aim when the blast goes off.
    Tween::Value(caster.Model().Forward(), direction, blastSO->windUpDuration, {this, face})
        .Eased(Ease::InOutCubic)
        .BoundTo(entity);
}

Routine Blast::WindUp(Vec3 direction) {
    PlayCastAnimation();
    co_await Seconds(blastSO->windUpDuration);
    ShowBlast();
    Blasting(direction);
    if (caster->IsClient() && blastSO->onBlast) {
        blastSO->onBlast->Raise();
    }
    AbilityEnd();
}

void Blast::ShowBlast() {
    caster.Play(blastSO->blastSFX);
    const Quat rotation = caster.Model().Rotation();
    if (blastVFX) {
        EffectManager::PlayVFX(blastVFX, Position(), rotation);
        return;
    }
    blastVFX = EffectManager::SpawnVFX(caster.ForSide(blastSO->blastVFX, blastSO->enemyBlastVFX),
                                       Position(), rotation, nullptr);
}

void Blast::Blasting(Vec3 direction) {
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Position(), blastSO->distance, blastSO->hitLayer)) {
        // The angle is measured from the middle of the cone, hence the half: an opening of 90
        // reaches 45 degrees to either side.
        if (Angle(direction, collider->Position() - Position()) > blastSO->angle / 2) {
            continue;
        }
        // Breakables are struck without asking CanHit, which is for characters only.
        if (const Ref<DestructableObject> breakable = collider->Get<DestructableObject>()) {
            breakable->DestroyObject(nullptr, 0);
        }
        const Ref<PlayerHandler> character = collider->Get<PlayerHandler>();
        if (character && caster.CanHit(*character)) {
            Hurt(*character);
        }
    }
}

void Blast::Hurt(PlayerHandler& victim) {
    victim.BasicMovement()->PlayNormalHitSpark();
    // A victim that can hide in bushes is faded in by the hit.
    if (const Ref<BrushInteractable> hider = victim.Get<BrushInteractable>()) {
        hider->DoFadeInAnimWhenHit();
    }
    Combat::Damage(caster.Character(), victim, Damage(), blastSO->stunDuration);
}
