/*
 * Carries a character from a damaging hit through knock-out, flight and return. Both health
 * reducers meet in `PostReduceHealth`, which calls `Respawn` once the health is gone. `Respawn`
 * starts the `Respawning` routine, which launches `FlyOff` after a stagger, waits and calls
 * `Reappear`; `ResetAfterRespawn` then gives control back or switches off a character that is out.
 * `IsRespawning`, set in `Collapse` and cleared in `ResetAfterRespawn`, turns further knock-outs
 * away meanwhile. Minor characters skip the flight and vanish at once.
 */
#include "characters/camera/camera_chaser.h"
#include "characters/character_casts.h"
#include "characters/character_screens.h"
#include "characters/mode_rules.h"
#include "characters/movement/animation_keys.h"
#include "characters/movement/basic_movement.h"
#include "characters/online_avatar.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "characters/status/status_handler.h"
#include "characters/stun_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/objects/game_event.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"

namespace {

/// How many times further a blow throws a character than a wall or a hazard does.
constexpr float kBlowReach = 10;
constexpr float kFlightTurnSeconds = 0.5F;

}  // namespace

// Returns true only if this very damage knocked the character out; a hit that is survived, or that
// lands during a respawn, gives false. The attacker is staggered in both cases.
bool BasicMovement::ReduceHealth(float duration, float damage, bool isAttackerTheClient,
                                 Ref<::PlayerHandler> source) {
    if (!entity->IsActive()) {
        return false;
    }
    if (source) {
        source->BasicMovement()->StaggerMovement();
    }
    PlayerHandler()->StunHandler()->ReduceHp(damage, isAttackerTheClient, source);
    return PostReduceHealth(duration, source, false);
}

// `isWallDamage` changes the flight alone: the source still goes to the stun handler, but its
// position no longer decides where the victim flies.
bool BasicMovement::ReduceHealthPercentageBase(float duration, float fraction,
                                               bool isAttackerTheClient,
                                               Ref<::PlayerHandler> source, bool isWallDamage) {
    if (!entity->IsActive()) {
        return false;
    }
    PlayerHandler()->StunHandler()->ReduceHPPercentageBase(fraction, isAttackerTheClient, source);
    return PostReduceHealth(duration, source, isWallDamage);
}

bool BasicMovement::PostReduceHealth(float duration, Ref<::PlayerHandler> source,
                                     bool isWallDamage) {
    if (IsRespawning || PlayerHandler()->StunHandler()->currHp > 0) {
        return false;
    }
    // Comes before `Respawn`, which may switch the character off at once.
    PlayerHandler()->OrbHandler()->DropAllOrb();
    // The last argument is the attacker's position, not a direction, and zero stands for no
    // attacker.
    Respawn(duration, Vec3(0), source && !isWallDamage ? source->Position() : Vec3(0));
    return true;
}

void BasicMovement::Suicide() {
    ReduceHealthPercentageBase(1, 1, false, nullptr, false);
}

bool BasicMovement::IsHumanLocalPlayer() const {
    return PlayerHandler()->IsClient() && PlayerHandlerExtension::GetIsLocalPlayer(PlayerHandler());
}

// The unnamed duration is not used; `FlightSeconds` sets the time. `position` counts only online,
// as offline the team's spawn point is looked up.
void BasicMovement::Respawn(float, Vec3 position, Vec3 direction) {
    if (IsRespawning) {
        return;
    }
    EndStagger();
    // `Collapse` is not reached on this path, so `IsRespawning` stays false and the character can
    // be knocked out again once it is back.
    if (PlayerHandler()->isMinorCharacter) {
        Vanish();
        return;
    }
    AnnounceKnockOut();
    Collapse();

    Ref<Entity> spawnPoint;
    if (OnlineMatch::IsPlayingMulti()) {
        spawnPoint = Entity::Create("Respawn Point");
        spawnPoint->SetPosition(position);
        // Lives for twice the flight, so that it still exists when the routine reads it after
        // waiting once that long.
        spawnPoint->Destroy(2 * FlightSeconds());
    } else {
        spawnPoint = respawnPoints(PlayerHandler()->OrbHandler()->TeamID());
    }
    if (!spawnPoint) {
        Log::Error("SpawnPoint Missing : " + Name());
        return;
    }
    // Has to come before the routine starts, whose own delay is bound to the same entity and would
    // be cancelled along with the older tweens.
    Tween::Cancel(entity);
    StopRoutine(respawningRoutine);
    respawningRoutine = StartRoutine(Respawning(spawnPoint, direction));
}

// It comes back whole when summoned again: no push, poison or blow from before reaches it.
void BasicMovement::Vanish() {
    Tween::Cancel(entity);
    PlayerHandler()->StatusHandler()->RemoveAll();
    IsStunned = false;
    MovementActivate(true);
    PlayerHandler()->StunHandler()->ResetHP();
    entity->SetActive(false);
}

void BasicMovement::AnnounceKnockOut() {
    if (PlayerHandlerExtension::GetIsLocalPlayer(PlayerHandler())) {
        if (OnPlayerDies) {
            OnPlayerDies->Raise();
        }
        CharacterScreens::Show(&CharacterScreens::localPlayerKnockedOut);
    }
    if (ModeRules::Selected().IsOut(*this)) {
        isKnockedOut = true;
        PlayerHandler()->StunHandler()->StopAllDecay();
    }
    if (IsHumanLocalPlayer()) {
        CharacterScreens::Show(&CharacterScreens::knockOutBanner, true);
        CameraChaser::SetEnable(false);
    }
}

void BasicMovement::Collapse() {
    StopRoutine(kbCompleteRoutine);
    InteruptMovementAbility.Raise();
    PlaySound(CharacterData()->hitWallSfx);
    if (ModeRules::Selected().IsKnockOutAStun()) {
        OnStunned.Raise();
    }
    MovementActivate(false);
    IsStunned = true;
    IsRespawning = true;
    RemoveSteering();
    pullTween = -1;
    // The blow's own push may be in its hit-stop, whose end is about to be cancelled.
    Anim()->speed = 1;
    Anim()->SetBool(AnimationKeys::kIsKnockback, true);
    Anim()->SetTrigger(CharacterData()->respawnAnimTrigger);
    StopWalkingEffect();
    PlaySounds(CharacterData()->stunSfx);
}

// One sum serves the routine's wait, the flight tweens and the online spawn point's lifetime. With
// a stagger of 0.5 s, a pan of 1 s and a delay of 1.5 s the wait is 3 s; the tweens start at 0.5 s
// and would run until 3.5 s, so they are cut 0.5 s short.
float BasicMovement::FlightSeconds() const {
    return deathStaggerduration + CharacterData()->cameraPanDuration +
           CharacterData()->respawnDelayDuration;
}

// `direction` is the attacker's position, or zero without one. With home at (0, 0, 10), the victim
// at (0, 0, 4) and `respawnDistanceAway` 5, no attacker gives (0, 0, 15), beyond home as seen from
// the victim. An attacker at (0, 0, 2) gives (0, 0, 50), a point counted from the origin.
Routine BasicMovement::Respawning(Ref<Entity> spawnPoint, Vec3 direction) {
    const Vec3 home = spawnPoint->Position();
    // A blow throws the victim to a point far from the middle of the map, not from where it stood.
    const Vec3 target = SqrLength(direction) < 1e-10F
                            ? home + Normalized(home - Position()) * respawnDistanceAway
                            : Normalized(Position() - direction) * respawnDistanceAway * kBlowReach;
    const Ref<ParticleSystem> smoke =
        EffectManager::SpawnVFX(smokedTrail, Position(), Model()->Rotation(), entity);
    Anim()->SetTrigger(AnimationKeys::kKnockback);
    if (IsHumanLocalPlayer() && ModeRules::Selected().HasOneLife()) {
        CameraChaser::SetTarget(nullptr);
    }
    Tween::After(deathStaggerduration, {this, [this, target] { FlyOff(target); }}).BoundTo(entity);

    co_await Seconds(FlightSeconds());
    if (smoke) {
        smoke->GetEntity()->Destroy();
    }
    // `home` was copied before the wait and serves if the spawn point is gone by now; otherwise
    // its latest position counts.
    Reappear(spawnPoint ? spawnPoint->Position() : home);
}

// The flight starts late and so never arrives: `Reappear` cuts it off while it is still fast.
void BasicMovement::FlyOff(Vec3 target) {
    // Keeps `ModelRotation` from working against the turn below, which faces away from the target,
    // so that the character flies backwards.
    FreezeRotation = true;
    TurnToFace(Normalized(Position() - target), kFlightTurnSeconds, Ease::OutCubic);
    if (networkController) {
        networkController->PositionHandlerOverrided = true;
    }
    showWhole(*PlayerHandler());
    Tween::MoveX(entity, target.x, FlightSeconds()).Eased(pushbackTweenType);
    Tween::MoveZ(entity, target.z, FlightSeconds()).Eased(pushbackTweenType);
    Tween::MoveY(entity, respawnHeight, FlightSeconds()).Eased(upTweenType);
}

void BasicMovement::Reappear(Vec3 spawnPoint) {
    // Must precede the placing below, or the unfinished flight would pull the character off its
    // spawn point again.
    Tween::Cancel(entity);
    if (networkController) {
        networkController->PositionHandlerOverrided = false;
    }
    if (!OnlineMatch::IsPlayingMulti()) {
        PlayerHandler()->StunHandler()->ResetHP();
    }
    FreezeRotation = false;
    // The flight may have left the model leaning.
    Tween::Cancel(turnTween);
    Model()->SetRotation(LookRotation(WithY(ModelForward())));
    Anim()->SetTrigger(AnimationKeys::kRespawn);
    entity->SetPosition(spawnPoint);
    Anim()->SetBool(AnimationKeys::kIsKnockback, false);

    const auto showArrival = [this] {
        EffectManager::SpawnVFXWithLifeSpan(respawnVFX, Model()->Position(), Model()->Rotation(),
                                            Model(), respawnVFXLifetime);
    };
    Tween::After(respawnVFXDelay, {this, showArrival}).BoundTo(entity);
    if (isKnockedOut) {
        ResetAfterRespawn();
        return;
    }
    // No `ResetAfterRespawn` follows once the match has ended, so `IsRespawning` stays set and
    // control is not given back.
    if (gameEnded) {
        // The camera belongs to the match's finale now, and taking it would cut that off.
        if (IsHumanLocalPlayer()) {
            CharacterScreens::Show(&CharacterScreens::knockOutBanner, false);
        }
        return;
    }
    if (IsHumanLocalPlayer()) {
        FollowWithCamera();
    }
    Tween::After(CharacterData()->delayAfterRespawnDuration,
                 {this, &BasicMovement::ResetAfterRespawn})
        .BoundTo(entity);
}

void BasicMovement::FollowWithCamera() {
    CameraChaser::SetEnable(true);
    CameraChaser::SetTarget(entity);
}

void BasicMovement::ResetAfterRespawn() {
    if (isKnockedOut && !PlayerHandler()->isMinorCharacter) {
        entity->SetActive(false);
        return;
    }
    if (IsHumanLocalPlayer()) {
        CameraChaser::ResetCamera();
        FollowWithCamera();
        CharacterScreens::Show(&CharacterScreens::knockOutBanner, false);
    }
    Anim()->SetBool(AnimationKeys::kIsKnockback, false);
    IsRespawning = false;
    isMovementStagger = false;
    PlayerHandler()->StunHandler()->Respawning(0);
    StunEnd();

    Event<>& casts = CharacterCasts::link->casts(*PlayerHandler());
    // Removing first keeps a single subscription if one from an earlier return is still there.
    casts.Remove(this, &BasicMovement::EndInvinsible);
    casts.Add(this, &BasicMovement::EndInvinsible);
    // An older timer left running would end the new invincibility early.
    StopRoutine(invincibleRoutine);
    invincibleRoutine = StartRoutine(Invinsible());
}

Routine BasicMovement::Invinsible() {
    IsInvincible = true;
    PlayerHandler()->OrbHandler()->SetInvulnEffect(false);
    co_await Seconds(CharacterData()->invincibleDuration);
    EndInvinsible();
}

// Reached through the timer or through a cast, whichever comes first; unsubscribing and stopping
// the routine keeps the other from ending a later invincibility.
void BasicMovement::EndInvinsible() {
    CharacterCasts::link->casts(*PlayerHandler()).Remove(this, &BasicMovement::EndInvinsible);
    StopRoutine(invincibleRoutine);
    IsInvincible = false;
    PlayerHandler()->OrbHandler()->SetInvulnEffect(true);
}
