/*
 * Plans a landing point, then carries the caster there with tweens while it is held and
 * invincible. Offline, Execute starts the flight itself, and the end of the sideways movement
 * calls Land, which deals the blow and frees the caster. Online, it only sends the aim and the
 * planned point; the start and end effects then show the leap, without moving the caster sideways
 * or hurting anybody here. The planned point, endPos, also serves the search for ground and an
 * interruption.
 */
#include "abilities/leaps/leap.h"

#include "abilities/ability_settings.h"
#include "arena/level/level_obj_base.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "foundation/effects/effect_manager.h"

REGISTER(LeapSO)

namespace {

constexpr float kTurnDuration = 0.5F;
constexpr float kGroundSearch = 10;

}  // namespace

void LeapSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<Leap>(this);
}

bool Leap::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    AbilityStart();
    endPos = PlanLanding(WithY(aim));
    caster.Hold();
    caster.SetInvincible(true);
    caster.Turn(aim, kTurnDuration);
    if (IsOnline()) {
        RequestAction(aim, endPos);
    } else {
        // The stick's push sets the time as well as the reach: pushed halfway, a leap of 1 second
        // takes 0.5.
        Fly(Clamp01(Length(aim)));
    }
    return true;
}

Vec3 Leap::PlanLanding(Vec3 aim) const {
    const LeapSO& so = *leapSO;
    float length = so.isForceMaxDistance ? Range() : GetAbilityDistance(Length(aim));
    for (const RaycastHit& hit :
         caster.SweepThrow(aim, so.wallCollisionWidth, length, so.blockMask | so.obstacleMask)) {
        if (so.blockMask.Contains(hit.entity->layer) ||
            Combat::IsMapObject(*hit.entity, ObjectTypeID::BOUNDARIES)) {
            // Taking the smaller value leaves the nearest blocker in charge, whatever order the
            // hits come in. Other obstacles do not shorten the leap here, as they can be leapt
            // over.
            length = std::min(length, hit.distance);
        }
    }
    return caster.LandingPoint(aim, length, Range(), so.wallCollisionWidth, so.obstacleMask);
}

void Leap::Fly(float share) {
    const float seconds = leapSO->duration * share;
    caster.Movement().LeavePush();
    TakeOff(share);
    Tween::MoveX(entity, endPos.x, seconds).Eased(leapSO->distanceEase);
    // Only one of the two sideways tweens calls Land, so that it runs once; both last equally
    // long.
    Tween::MoveZ(entity, endPos.z, seconds)
        .Eased(leapSO->distanceEase)
        .OnComplete({this, &Leap::Land});
}

void Leap::TakeOff(float share) {
    const LeapSO& so = *leapSO;
    PlayCastAnimation();
    RemoveTrail();
    preLeapVfx = EffectManager::SpawnVFX(so.preLeapVfx, Position(), caster.Model().Rotation(),
                                         caster->jointRoot);
    caster.Play(so.preLeapSfx);

    // Runs after TakeOff has returned, so it keeps its own copy of the share. With a duration of
    // 1, a rise of 0.4 and a share of 0.5, it rises for 0.2 seconds and falls for 0.3, touching
    // down as the sideways tweens end.
    const auto fall = [this, share] {
        Tween::MoveY(entity, GroundHeight(), (leapSO->duration - leapSO->durationUp) * share)
            .Eased(leapSO->heightEaseDown);
    };
    Tween::MoveY(entity, Position().y + so.height, so.durationUp * share)
        .Eased(so.heightEaseUp)
        .OnComplete({this, fall});
}

// Below the landing point and not the top of the arc, which may be over a wall.
float Leap::GroundHeight() const {
    const auto ground =
        Physics::Raycast(WithY(endPos, Position().y), -kUp, kGroundSearch, leapSO->obstacleMask);
    // Height 0 stands in when the ray finds nothing within its length, and for every online leap.
    return ground && !IsOnline() ? ground->point.y : 0;
}

void Leap::Land() {
    AbilityEnd();
    caster.SetInvincible(false);
    if (caster->IsClient() && leapSO->onPlayerLeapLanded) {
        leapSO->onPlayerLeapLanded->Raise();
    }
    RemoveTrail();
    if (!leapSO->disableAOE) {
        Impact();
        ShowLanding();
    }
    caster.Release();
}

void Leap::Impact() {
    const LeapSO& so = *leapSO;
    Combat::KnockBreakablesWithin(Position(), so.aoeRadiue, LayerMask::Of({"Obstacle"}));
    for (const Ref<PlayerHandler>& victim : caster.TargetsWithin(so.aoeRadiue, so.hitMask)) {
        victim->BasicMovement()->PlayNormalHitSpark();
        Strike(victim, Damage(), so.knockback.stunDuration, caster.PushAway(*victim, so.knockback));
    }
}

void Leap::AbilityEndEffect() {
    caster.SetInvincible(false);
    RemoveTrail();
    ShowLanding();
}

void Leap::ShowLanding() const {
    const LeapSO& so = *leapSO;
    EffectManager::SpawnVFXWithLifeSpan(caster.ForSide(so.landingVfx, so.enemyLandingVfx),
                                        Position(), LookRotation(kForward), nullptr,
                                        so.destroyLandingVfxDuration);
    caster.Play(so.landedSfx);
}

void Leap::RemoveTrail() {
    // The field is emptied before the effect is destroyed, so calling this again does nothing.
    if (const Ref<ParticleSystem> trail = std::exchange(preLeapVfx, nullptr)) {
        trail->GetEntity()->Destroy();
    }
}

void Leap::Interupted() {
    // Otherwise the tweens would go on moving the caster after it has been put down.
    Tween::Cancel(entity);
    // It drops where it is, unless that is into a wall.
    const Vec3 below = WithY(Position());
    const bool isOverWall =
        !IsOnline() &&
        !Physics::OverlapSphere(below, leapSO->wallCollisionWidth, leapSO->obstacleMask).empty();
    entity->SetPosition(isOverWall ? WithY(endPos) : below);
    RemoveTrail();
    caster.SetInvincible(false);
    ReleaseCaster();
}
