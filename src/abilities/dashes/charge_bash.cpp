/*
 * Dashes up to the first obstacle, charges there for a moment, then sets off a blast around the
 * caster that pushes along the dash's direction. Each stage starts the next: Execute measures the
 * way, the end of the dash's tween starts the charging routine, and that routine blasts and
 * releases the caster. The handles of the tween and the routine are kept so that an interruption
 * can stop either stage.
 */
#include "abilities/dashes/charge_bash.h"

#include "abilities/ability_settings.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"

REGISTER(ChargeBashSO)

namespace {

constexpr int kMostWallHits = 2;
constexpr int kMostCharacters = 4;
constexpr int kMostObstacles = 8;
constexpr float kImpactLifeSpan = 1;

}  // namespace

void ChargeBashSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<ChargeBash>(this);
}

bool ChargeBash::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    AbilityStart();
    const Vec3 direction = Normalized(WithY(aim));
    const float distance = GetAbilityDistanceWithWallCollision(direction);
    // The time shrinks with the distance, so a shortened dash is no slower. With a range of 10, a
    // free way of 4 and a duration of 0.5, it takes 0.2 seconds.
    Dash(Position() + direction * distance, distance / Range() * chargeBashSO->dashDuration);
    return true;
}

// The ball starts one radius ahead, but the distance is applied from the caster's position, which
// leaves a gap. With a radius of 0.5 and a wall 5 units away, the ball starts at 0.5 and touches
// at 4.5; the hit distance is 4, so the caster stops 1 unit from the wall.
float ChargeBash::GetAbilityDistanceWithWallCollision(Vec3 direction) const {
    const float radius = chargeBashSO->obstacleCollisionWidth;
    float distance = Range();
    for (const RaycastHit& hit :
         Physics::SphereCastAll(Position() + direction * radius, radius, direction, distance,
                                chargeBashSO->obstacleLayer, {kMostWallHits, entity})) {
        if (hit.entity != GetEntity()) {
            distance = std::min(distance, hit.distance);
        }
    }
    return distance;
}

void ChargeBash::Dash(Vec3 movePos, float timing) {
    const Vec3 direction = Normalized(movePos - Position());
    caster.Hold();
    PlayCastAnimation();
    caster.Replay(dashVFX, chargeBashSO->dashVFX);
    caster.Turn(direction);
    // Charging hangs on the tween's completion, so cancelling the tween during the dash also
    // prevents the blast.
    const auto charge = [this, direction] { chargeRoutine = StartRoutine(Charging(direction)); };
    dashTween = caster.Travel(movePos, timing, chargeBashSO->dashTweenType, {this, charge});
}

Routine ChargeBash::Charging(Vec3 direction) {
    const ChargeBashSO& so = *chargeBashSO;
    caster.Attach(caster.ForSide(so.chargeVFX, so.enemyChargeVFX), so.chargeDuration);
    co_await Seconds(so.chargeDuration);
    Blast(direction);
    ReleaseCaster();
}

void ChargeBash::Blast(Vec3 direction) {
    const ChargeBashSO& so = *chargeBashSO;
    caster.Leave(caster.ForSide(so.impactVFX, so.enemyImpactVFX), kImpactLifeSpan);
    caster.Play(so.impactSFX);
    const KnockbackData push(direction, so.Push(), caster->IsClient(), false);
    for (const Ref<PlayerHandler>& victim : Combat::CharactersWithin(
             Position(), so.impactRadius, so.characterLayer, {kMostCharacters, entity})) {
        // The order of the tests matters: allies and respawning characters are ruled out before
        // Strike can hurt them, and only those whom the strike does not knock out go on to be
        // pushed.
        if (!caster.IsAlly(*victim) && !victim->BasicMovement()->IsRespawning &&
            !Strike(victim, Damage(), push.stunDuration)) {
            Combat::Push(*victim, push, nullptr);
        }
    }
    Combat::KnockBreakablesWithin(Position(), so.impactRadius, so.obstacleLayer,
                                  {kMostObstacles, entity});
}

void ChargeBash::Interupted() {
    // Once it is charging, only a knock-out keeps the blast from going off.
    if (IsRoutineRunning(chargeRoutine) && !caster.IsKnockedOut()) {
        return;
    }
    // Either stage may be the one running, so both are stopped before the caster is released.
    Tween::Cancel(dashTween);
    StopRoutine(chargeRoutine);
    ReleaseCaster();
}
