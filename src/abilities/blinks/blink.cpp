/*
 * Strikes along a line at the cast, waits, moves the caster and strikes again around the arrival.
 * Execute works out the displacement, then either requests it from the server or, offline, runs
 * the Blinking routine. Invincibility begins in Execute and ends in Recover, which the arrival
 * reaches after a recovery delay and an interruption reaches at once. The start and end effect
 * methods only turn the caster and show effects; they neither move it nor strike.
 */
#include "abilities/blinks/blink.h"

#include <algorithm>

#include "abilities/ability_settings.h"
#include "arena/level/level_obj_base.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "foundation/effects/effect_manager.h"

REGISTER(BlinkSO)

namespace {

/// How far to either side of its line the blink cuts.
constexpr float kPathRadius = 1;
constexpr float kHitEffectLifeSpan = 1;

}  // namespace

void BlinkSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<Blink>(this);
}

bool Blink::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    caster.SetInvincible(true);
    AbilityStart();
    ShowDeparture();
    direction = WithY(aim);
    const Vec3 heading = Normalized(direction);
    const Vec3 offset = heading * DistanceAlong(heading, Length(aim));
    if (IsOnline()) {
        // For this ability the server expects a displacement, not a point.
        RequestAction(direction, offset);
    } else {
        blinkRoutine = StartRoutine(Blinking(heading, offset));
    }
    return true;
}

// Obstacles matter only if they cover the landing point or bound the arena. With a range and an
// aim of 8, a wall from 3 to 4 is passed over and the result is 8; a wall from 7 to 9 holds the
// landing point, so the result is its hit distance, 7.
float Blink::DistanceAlong(Vec3 heading, float magnitude) const {
    const float aimed = blinkSO->isForceMaxDistance ? Range() : GetAbilityDistance(magnitude);
    const Hits obstacles = Physics::RaycastAll(Position(), heading, Range(), blinkSO->obstacleMask);
    const auto blocksArrival = [&](const RaycastHit& obstacle) {
        const Bounds bounds = obstacle.collider->WorldBounds();
        const bool leavesArena = obstacle.distance <= aimed &&
                                 Combat::IsMapObject(*obstacle.entity, ObjectTypeID::BOUNDARIES);
        return leavesArena || bounds.Contains(Position() + heading * Range()) ||
               bounds.Contains(Position() + heading * aimed);
    };
    // A match proves that the list is not empty, so taking its front is valid.
    return std::ranges::any_of(obstacles, blocksArrival) ? obstacles.front().distance : aimed;
}

Routine Blink::Blinking(Vec3 heading, Vec3 offset) {
    // Fixed now: a portal that takes the caster during the delay must not carry the blink along,
    // which could then land beyond the arena's border.
    const Vec3 arrival = Position() + offset;
    // Sweeps from the caster's current position, so it has to come before the move, just as Impact
    // has to come after it.
    DashImpact(heading);
    co_await Seconds(blinkSO->preBlinkDelayDuration);
    co_await EndOfFrame();
    caster.Movement().LeavePush();
    entity->SetPosition(arrival);
    SpawnEndVFX();
    AbilityEnd();
    Impact(heading);
}

void Blink::DashImpact(Vec3 heading) {
    const Hits hits =
        Physics::SphereCastAll(Position(), kPathRadius, heading, Range(), blinkSO->impactMask);
    for (const Ref<PlayerHandler>& victim : Combat::CharactersIn(hits)) {
        if (caster.CanHit(*victim)) {
            ShowHit(*victim);
            // The result is dropped and no push is passed: a knock-out on the line does not earn
            // the super back.
            Strike(victim, Damage(), blinkSO->knockback.stunDuration);
        }
    }
}

void Blink::Impact(Vec3 heading) {
    const BlinkSO& so = *blinkSO;
    Combat::KnockBreakablesWithin(Position(), so.impactRadius, so.obstacleMask);
    const KnockbackData push = caster.PushAlong(heading, so.knockback);
    bool hasKnockedOut = false;
    for (const Ref<PlayerHandler>& victim : caster.TargetsWithin(so.impactRadius, so.impactMask)) {
        ShowHit(*victim);
        // The operator must not short-circuit. Written with a logical or, the first knock-out
        // would spare every victim after it.
        hasKnockedOut |= Strike(victim, Damage(), so.knockback.stunDuration, push);
    }
    // The flag is captured by copy, since the local is gone by the time the recovery ends.
    Tween::After(so.recoveryDuration, {this, [this, hasKnockedOut] { Recover(hasKnockedOut); }});
}

void Blink::Recover(bool hasKnockedOut) {
    caster.SetInvincible(false);
    ReleaseCaster();
    if (hasKnockedOut) {
        caster->AbilityHandler()->ResetAbility(ATKType::SUPER);
    }
}

// Stopping the routine before the arrival cancels the move and its strike. Recover still has to
// run, or the caster would stay held and invincible.
void Blink::Interupted() {
    StopRoutine(blinkRoutine);
    Recover(false);
}

void Blink::PlayerKilled(Ref<PlayerHandler> victim) {
    Abilities::PlayerKilled(victim);
    const BlinkSO& so = *blinkSO;
    // The victim may be empty; then the effect is skipped but the sound still plays.
    if (victim && so.killedVFX) {
        EffectManager::SpawnVFXTowardTarget(caster.ForSide(so.killedVFX, so.enemyKilledVFX),
                                            victim->Position(), GetEntity(), so.trailsVFXDuration,
                                            so.killedVFXDuration);
    }
    caster.Play(so.killSFX);
}

void Blink::AbilityStartEffect(Vec3) {
    caster.Turn(direction);
    ShowDeparture();
}

void Blink::ShowDeparture() {
    const BlinkSO& so = *blinkSO;
    // Holds the caster until Recover, or an override of Impact, releases it.
    caster.Hold();
    caster.Attach(caster.ForSide(so.trailsVFX, so.enemyTrailsVFX), so.trailsVFXDuration);
    caster.Attach(caster.ForSide(so.vfxTemplateStart, so.enemyVFXStart), so.startVfxDuration);
    caster.Play(so.voSFX);
    PlayCastAnimation();
}

void Blink::SpawnEndVFX() {
    const BlinkSO& so = *blinkSO;
    if (const Ref<ParticleSystem> effect =
            caster.Leave(caster.ForSide(so.vfxTemplateEnd, so.enemyVFXEnd), so.endVfxDuration)) {
        // The effect is one unit across, so its scale is the diameter: an impact radius of 1.5
        // gives a scale of 3.
        effect->GetEntity()->SetLocalScale(Vec3(2 * so.impactRadius));
    }
}

void Blink::ShowHit(const PlayerHandler& victim) const {
    EffectManager::SpawnVFXWithLifeSpan(blinkSO->hitVFX, victim.Position(), victim.Rotation(),
                                        nullptr, kHitEffectLifeSpan);
}
