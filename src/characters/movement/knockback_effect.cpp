/*
 * Carries one push from the hit to its end. `KnockBack` plans everything before the victim moves:
 * a probe along the way fixes the target, the time and whether a wall will stun. After a short
 * hit-stop, `Slide` starts separate tweens for the three axes. `EndedEffect` then lets the victim
 * settle or, at a stunning wall, hurts it and bounces it. A bounce is a new push through
 * `BasicMovement::KnockBack` with a smaller budget.
 */
#include "characters/movement/knockback_effect.h"

#include "analytics/game/session_recorder.h"
#include "characters/game_data.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "characters/status/status_handler.h"
#include "engine/animation/animator.h"
#include "foundation/data/game_data_value.h"
#include "foundation/objects/game_event.h"

namespace {

/// Thinner than a character, so that a push along a wall does not count as one into it.
constexpr float kProbeRadius = 0.25F;
constexpr float kFullBounceBudget = 100;
constexpr float kBounceCost = 20;
/// Seconds by which the slide along x ends before the one along z, which gives it a slight curve.
constexpr float kSideSlideLead = 0.1F;
/// Share of the slide's time that each half of the hop takes.
constexpr float kHopShare = 0.3F;

void RaiseIfSet(Ref<GameEvent> event) {
    if (event) {
        event->Raise();
    }
}

}  // namespace

std::optional<RaycastHit> KnockbackEffect::FindObstacle(Vec3 from, Vec3 direction, float distance) {
    const LayerMask walls = GameData::Instance->gameDataValue->wallLayer;
    const std::vector<RaycastHit> hits =
        Physics::SphereCastAll(from, kProbeRadius, direction, distance, walls);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

KnockbackEffect::KnockbackEffect(Ref<PlayerHandler> victim)
    : StatusEffect(EffectType::KNOCKBACK), victim(victim), movement(victim->BasicMovement()) {}

void KnockbackEffect::KnockBack(const KnockbackData& push, bool wallKnockbackEnabled,
                                bool damageDisabled, KillCallback onKilled, float pe) {
    data = push;
    isDamageDisabled = damageDisabled;
    onPlayerKilled = std::move(onKilled);
    bounceBudget = wallKnockbackEnabled ? kFullBounceBudget : pe;

    movement->InteruptMovementAbility.Raise();
    movement->ShowHit();
    // Has to precede the steps below: the hold and the trails use the `timing` and `isWallImpact`
    // that it sets.
    PlanSlide();
    movement->TurnToFacePush(Direction());

    const float seconds = ImmovableSeconds();
    victim->StatusHandler()->AddStatusEffects(std::make_shared<ImmovableEffect>(seconds));
    effectEndTime = Time::Now() + seconds;
    movement->ShowTrails(timing);

    victim->anim->speed = 0;
    // Bound to the victim, so that cancelling the victim's tweens during the hit-stop also cancels
    // the slide still to come.
    staggerTween = Tween::After(movement->staggerDuration, {this, &KnockbackEffect::Slide})
                       .BoundTo(victim->GetEntity());
}

void KnockbackEffect::PlanSlide() {
    const Vec3 start = victim->Position();
    const Vec3 way = Normalized(Direction());
    // The probe starts 0.25 units ahead of the victim, but its distance is used as the slide from
    // the victim's own place, so the victim stops at least that far short of the obstacle.
    obstacle = FindObstacle(start + way * kProbeRadius, way, data.pushbackDistance);
    if (!obstacle) {
        timing = data.pushbackDuration;
        target = start + Direction() * data.pushbackDistance;
        return;
    }
    // Keeps the speed of an unhindered push: with 4 units in 0.8 seconds, an obstacle at 1 unit is
    // reached in 0.2.
    timing = InverseLerp(0, data.pushbackDistance, obstacle->distance) * data.pushbackDuration;
    // A direction longer than 1 would carry the victim through what it has hit.
    target = start + ClampLength(Direction(), 1) * obstacle->distance;
    MeetObstacle();
}

void KnockbackEffect::MeetObstacle() {
    Entity& hit = *obstacle->entity;
    breakObstacle(hit);
    isWallImpact = stunsWhenPushedInto(hit);
    if (isWallImpact && data.isClient) {
        SessionRecorder::AddKnockEnemiesToWalls();
    }
}

float KnockbackEffect::SideSlideSeconds() const {
    // A slide shorter than the lead would give a negative time, so x then gets 0 seconds.
    return std::clamp(timing - kSideSlideLead, 0.0F, data.pushbackDuration);
}

float KnockbackEffect::ImmovableSeconds() const {
    // A wall ends the push on arrival; anything else holds the victim for the push's full time.
    const float remainder =
        std::clamp(data.pushbackDuration - timing + kSideSlideLead, 0.0F, data.pushbackDuration);
    // For a push of 0.8 seconds whose obstacle is reached in 0.2, with a hit-stop of 0.1, a
    // stunning wall gives 0.1 + 0.1 + 0.1 = 0.3 seconds, and any other obstacle 0.1 + 0.7 + 0.1 =
    // 0.9.
    return SideSlideSeconds() + (isWallImpact ? kSideSlideLead : remainder) +
           movement->staggerDuration;
}

void KnockbackEffect::Slide() {
    const Ref<Entity> body = victim->GetEntity();
    victim->anim->speed = 1;
    kbTweenX = Tween::MoveX(body, target.x, SideSlideSeconds()).Eased(data.tweenType);
    kbTweenZ = Tween::MoveZ(body, target.z, timing).Eased(data.tweenType);
    const auto fall = [this, body] {
        kbTweenY = Tween::MoveY(body, target.y, timing * kHopShare).Eased(data.downEase);
    };
    // The height is a world height, not an offset from the start. With a `timing` of 0.5 the hop
    // rises for 0.15 seconds and falls for 0.15, and the victim skids for the last 0.2.
    kbTweenY = Tween::MoveY(body, data.pushBackHeight, timing * kHopShare)
                   .Eased(data.upEase)
                   .OnComplete({this, fall});
    movement->BeginPushPose();
    if (victim->IsClient() || data.isClient) {
        RaiseIfSet(victim->characterData->pushEvent);
    }
}

void KnockbackEffect::GiveWay() {
    CancelOwnTweens();
    // A stagger that began during the push still owns the frozen animator, and its own timer will
    // release it.
    victim->anim->speed = movement->isMovementStagger ? 0 : 1;
    movement->EndPushPose();
    RemoveEffect(victim);
}

void KnockbackEffect::RemoveEffect(Ref<PlayerHandler> player) {
    movement->HideTrail();
    player->StatusHandler()->RemoveEffect(*this);
}

void KnockbackEffect::EndedEffect(Ref<PlayerHandler>) {
    CancelOwnTweens();
    if (movement->IsRespawning) {
        // The knock-out took over before the slide got anywhere.
        Settle();
    } else {
        // One long frame can end the push before its hit-stop.
        victim->anim->speed = movement->isMovementStagger ? 0 : 1;
        movement->EndPushPose();
        isWallImpact ? Impact() : Settle();
    }
    movement->HideTrail();
}

// Whatever else moves the character by now, such as a dash cast during a bounce, must go on.
void KnockbackEffect::CancelOwnTweens() {
    for (const TweenId tween : {staggerTween, kbTweenX, kbTweenY, kbTweenZ}) {
        Tween::Cancel(tween);
    }
}

void KnockbackEffect::Impact() {
    // `HurtOnWall` returns true only for a knock-out, after which there must be neither a bounce
    // nor a settling. With damage disabled, the wall's spark is skipped as well.
    if (!isDamageDisabled && HurtOnWall()) {
        return;
    }
    bounceBudget > 0 ? Bounce() : Settle();
}

bool KnockbackEffect::HurtOnWall() {
    const CharacterData& character = *victim->characterData;
    const bool isLocalPlayer = PlayerHandlerExtension::GetIsLocalPlayer(victim);
    movement->ShowWallSpark(obstacle->point);
    // The victim itself is passed as the source; whoever pushed it learns of a knock-out through
    // `onPlayerKilled`.
    const bool isKnockedOut = movement->ReduceHealthPercentageBase(
        data.stunDuration, character.baseStats->wallStunHpReduction, isLocalPlayer, victim, true);
    if (isKnockedOut) {
        onPlayerKilled(victim);
    }
    // The obstacle was found before the slide, and its entity may be gone on arrival.
    if (obstacle->entity) {
        showHitOn(*obstacle->entity);
    }
    if (isKnockedOut) {
        return true;
    }
    if (isLocalPlayer || data.isClient) {
        RaiseIfSet(character.stunEvent);
    }
    RaiseIfSet(character.playerStunEvent);
    return false;
}

void KnockbackEffect::Bounce() {
    const KnockbackData bounce(-Direction(), movement->wallKnockback->wallKnockback, data.isClient,
                               data.isRemovedOrb);
    // A budget of 100 is passed on as 80, 60, 40, 20 and 0, which allows five bounces if each
    // meets a stunning wall. Damage is off, so one push hurts on a wall only once and the empty
    // callback is never called; switching damage on here would need a real one.
    movement->KnockBack(bounce, false, true, {}, bounceBudget - kBounceCost);
}

// Not reached when the wall knocks the victim out or bounces it, so `OnSettled` is not raised by
// such a push.
void KnockbackEffect::Settle() {
    movement->HideTrailSoon();
    OnSettled.Raise(victim);
}
