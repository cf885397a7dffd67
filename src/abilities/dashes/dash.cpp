/*
 * Runs a straight dash from the cast to the release of the caster. Dashing fixes direction,
 * starting point and end once. Offline, a tween then carries the caster there while OnFrame tests
 * for characters and obstacles; online, the cast only sends a request with the direction and the
 * end. Arrival and interruption both finish through ReleaseCaster. Derived dashes replace single
 * steps, such as DashTween or the collision checks, so the order of calls in Dashing matters to
 * them too.
 */
#include "abilities/dashes/dash.h"

#include <algorithm>
#include <stdexcept>

#include "abilities/ability_settings.h"
#include "arena/level/destructable_object.h"
#include "arena/level/level_obj_base.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"

REGISTER(DashSO)

void DashSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<Dash>(this);
}

// TravelTime divides by the range, so a range of 0 has to be refused before any cast.
void DashSO::OnLoaded() {
    if (Range() <= 0) {
        throw std::invalid_argument("a dash needs a range above 0");
    }
}

void DashSO::PlayDashEffect(Ref<BasicMovement> movement, Vec3) const {
    // Long enough for any trail to die away.
    constexpr float kEffectLifeSpan = 2;
    const Caster caster(movement->PlayerHandler());
    caster.Hold();
    caster->anim->SetTrigger(executeAnim);
    caster.Attach(dashVFX, kEffectLifeSpan);
    PlaySounds(caster);
}

void DashSO::PlaySounds(const Caster& caster) const {
    caster.Play(DashSFX);
    const std::string& name = caster->AbilityHandler()->CharacterName;
    // The first entry with the character's name wins; a character without an entry dashes without
    // a voice line.
    if (const auto line = std::ranges::find(VOList, name, &DashVO::key); line != VOList.end()) {
        caster.Play(line->sfx);
    }
}

bool Dash::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    Dashing(aim);
    return true;
}

void Dash::Dashing(Vec3 targetDir) {
    // A tween left from an earlier dash would go on pulling the caster towards its old end.
    Tween::Cancel(dashTweenID);
    direction = Normalized(WithY(targetDir));
    dashStartPoint = Position();
    isPlayerCollideReady = true;
    playDashHitSFX = true;
    AbilityStart();
    caster.Hold();

    float distance = Range();
    if (const auto wall = caster.WallAhead(direction, dashSO->obstacleCollisionWidth, Range(),
                                           dashSO->obstacleLayer)) {
        // With a range of 8, a wall 5 units ahead and a scale of 1, the dash covers 4 units. A
        // wall at 0.6 would give -0.4 and send the caster backwards, hence the floor of 0.
        distance = std::max(wall->distance - entity->LocalScale().x, 0.0F);
    }
    const Vec3 end = Position() + direction * distance;
    if (IsOnline()) {
        RequestAction(direction, end);
    } else {
        DashTween(end, distance);
    }
}

void Dash::DashTween(Vec3 movePos, float targetDistance) {
    // At distance 0 the animation and effect are left out, but SetOff still runs, because its
    // arrival callback is what releases the caster.
    if (targetDistance > 0) {
        ShowDash();
    }
    SetOff(movePos, targetDistance, {this, &Dash::ReleaseCaster});
}

void Dash::ShowDash() {
    PlayCastAnimation();
    PlayDashVFX();
}

void Dash::SetOff(Vec3 movePos, float targetDistance, Callback<> onArrival) {
    dashSO->PlaySounds(caster);
    RotateModel(movePos);
    dashTweenID = caster.Travel(WithY(movePos), TravelTime(targetDistance), dashSO->dashTweenType,
                                std::move(onArrival));
}

float Dash::TravelTime(float distance) const {
    // Keeps the speed equal for short and long dashes: with a range of 8 and a duration of 0.4, a
    // dash of 2 units takes 0.1 seconds.
    return distance / Range() * dashSO->dashDuration;
}

void Dash::RotateModel(Vec3 movePos) {
    caster.Turn(movePos - Position());
}

void Dash::PlayDashVFX() {
    caster.Replay(dashVFX, dashSO->dashVFX);
}

void Dash::OnFrame() {
    if (IsCasting && !IsOnline()) {
        CheckCollision();
    }
}

void Dash::CheckCollision() {
    // Both lists are taken before either is acted on, so a character hit that ends the dash does
    // not keep this frame's obstacles from being handled.
    const Hits characters =
        caster.ContactsAcross(dashSO->characterCollisionWidth, dashSO->characterLayer);
    const Hits obstacles =
        caster.ContactsAcross(dashSO->obstacleCollisionWidth, dashSO->obstacleLayer);
    CheckCharacterCollision(characters);
    CheckForWallCollision(obstacles);
}

void Dash::CheckCharacterCollision(const Hits& characterHits) {
    const Ref<PlayerHandler> victim = caster.FirstTarget(characterHits);
    if (!victim || !isPlayerCollideReady) {
        return;
    }
    // Cleared before the strike and set again only by the next cast, so even a dash that runs on
    // after contact hits one enemy.
    isPlayerCollideReady = false;
    const WallKnockbackData& push = dashSO->Push();
    Strike(victim, DamageTo(*victim), push.stunDuration, caster.PushAlong(direction, push));
    if (dashSO->isStopByFirstContact) {
        Interupted();
    }
}

float Dash::DamageTo(const PlayerHandler& victim) const {
    return DamageAtDistance(Length(WithY(victim.Position() - dashStartPoint)),
                            dashSO->minDamageMultiplier, dashSO->maxDamageMultiplier);
}

void Dash::CheckForWallCollision(const Hits& wallHits) {
    for (const RaycastHit& hit : wallHits) {
        if (const Ref<DestructableObject> breakable = hit.entity->Get<DestructableObject>()) {
            // One that survives the hit stops the dash.
            breakable->DestroyObject({this, &Dash::Interupted}, Damage());
        } else if (playDashHitSFX && Combat::IsMapObject(*hit.entity, ObjectTypeID::WALL)) {
            // The wall is touched frame after frame, so the sound is limited to one per cast.
            playDashHitSFX = false;
            caster.Play(dashSO->DashHitWallSFX);
        }
    }
}

void Dash::Interupted() {
    if (IsCasting) {
        // The tween goes first, or it would keep moving a caster that has already been released.
        Tween::Cancel(dashTweenID);
        ReleaseCaster();
    }
}

void Dash::AbilityEnd() {
    Abilities::AbilityEnd();
    caster.Movement().FreezeRotation = false;
    isPlayerCollideReady = false;
}

void Dash::AbilityStartEffect(Vec3 movePos) {
    caster.Movement().FreezeRotation = true;
    // Turn takes a direction, so movePos is read as one here, while RotateModel is given a point
    // and subtracts the position.
    caster.Turn(movePos);
    ShowDash();
    dashSO->PlaySounds(caster);
}

float Dash::GetAbilityDistanceWithWallCollision(Vec3 aim) const {
    return caster.FreeDistance(Normalized(aim), dashSO->obstacleCollisionWidth, Range(),
                               dashSO->obstacleLayer);
}
