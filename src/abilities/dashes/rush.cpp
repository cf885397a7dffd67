/*
 * Plans, times and steers a straight slide for the abilities built on it. PlanLeg measures the
 * clear way, Run turns the caster and starts the tween, and OnFrame sweeps along the same stored
 * direction for walls and characters until the cast ends. One flag, armed at the start and cleared
 * by the first strike, limits the rush to a single victim.
 */
#include "abilities/dashes/rush.h"

#include <algorithm>

namespace {

/// How far before the end of the clear way a rush stops.
constexpr float kStoppingDistance = 1.5F;

}  // namespace

Rush::Leg Rush::PlanLeg(Vec3 wanted, float distance) const {
    Leg leg{.direction = Normalized(WithY(wanted)), .freeDistance = distance};
    if (const auto wall = caster.WallAhead(leg.direction, tuning.obstacleRadius, distance,
                                           tuning.obstacleLayer)) {
        leg.freeDistance = wall->distance;
        leg.wallNormal = wall->normal;
    }
    // With a wall 6 units off the leg ends at 4.5; with one only 1 unit off the max gives 0, so
    // the caster stays put instead of sliding backwards.
    leg.end = Position() + leg.direction * std::max(leg.freeDistance - kStoppingDistance, 0.0F);
    return leg;
}

std::optional<Rush::Leg> Rush::StartInvincibleRush(Vec3 aim) {
    AbilityStart();
    const Leg leg = PlanLeg(aim, Range());
    if (IsOnline()) {
        RequestAction(leg.direction, leg.end);
        return std::nullopt;
    }
    caster.SetInvincible(true);
    caster.Hold();
    isPlayerCollideReady = true;
    return leg;
}

void Rush::Run(const Leg& leg, Callback<> onArrival) {
    direction = leg.direction;
    caster.Turn(direction);
    // Timed by the clear distance, not the shortened one: 6 clear units in a range of 12 take half
    // of dashDuration, though the caster covers only 4.5.
    const float seconds = leg.freeDistance / Range() * tuning.dashDuration;
    dashTweenID = caster.Travel(leg.end, seconds, tuning.dashTweenType, std::move(onArrival));
}

void Rush::OnFrame() {
    if (!IsCasting || IsOnline()) {
        return;
    }
    // Along the rush and not the model, which may still be turning away from a wall.
    const Hits walls = caster.ContactsAhead(direction, tuning.obstacleRadius, tuning.obstacleLayer);
    const Hits characters =
        caster.ContactsAhead(direction, tuning.characterRadius, tuning.characterLayer);
    CheckForWallCollision(walls);
    CheckCharacterCollision(characters);
}

void Rush::CheckCharacterCollision(const Hits& characterHits) {
    const Ref<PlayerHandler> victim = caster.FirstTarget(characterHits);
    if (!victim || !isPlayerCollideReady) {
        return;
    }
    isPlayerCollideReady = false;
    StrikeContact(victim);
    if (tuning.isStopByFirstContact) {
        StopAtContact();
    }
}

void Rush::StrikeContact(Ref<PlayerHandler> victim) {
    Strike(victim, Damage(), tuning.push.stunDuration, caster.PushAlong(direction, tuning.push));
}

void Rush::AbilityEnd() {
    Abilities::AbilityEnd();
    isPlayerCollideReady = false;
}
