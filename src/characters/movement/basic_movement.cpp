/*
 * Keeps the switch that lets a character walk, together with the states that hold it: stun,
 * hit-stop, pull and the end of the game. Each hold switches movement off and raises a flag or
 * starts a timer or tween; whatever ends it clears its flag first and then asks for movement back.
 * `MovementActivate` refuses while another hold remains, so overlapping holds need no knowledge of
 * each other. `StuckHack` counts the time spent held and forces a reset when an ending never came.
 */
#include "characters/movement/basic_movement.h"

#include "characters/feedback/effect_handler.h"
#include "characters/mode_rules.h"
#include "characters/movement/animation_keys.h"
#include "characters/player_handler.h"
#include "characters/status/status_handler.h"
#include "characters/stun_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/objects/game_event.h"
#include "foundation/sound/sound_so.h"

REGISTER(BasicMovement)

namespace {

/// Seconds that no stun lasts, and by which no respawn overruns, unless something went wrong.
constexpr float kLongestStun = 5;
constexpr float kRespawnSlack = 1;

}  // namespace

BasicMovement::BasicMovement() = default;

BasicMovement::~BasicMovement() = default;

Ref<Entity> BasicMovement::Model() const {
    return PlayerHandler()->model;
}
Ref<Entity> BasicMovement::JointRoot() const {
    return PlayerHandler()->jointRoot;
}
Ref<Animator> BasicMovement::Anim() const {
    return PlayerHandler()->anim;
}
Ref<CharacterData> BasicMovement::CharacterData() const {
    return PlayerHandler()->characterData;
}
float BasicMovement::MoveSpeed() const {
    return PlayerHandler()->MoveSpeed;
}

bool BasicMovement::IsMovementActivate() const {
    // A push adds an `ImmovableEffect` instead of clearing the switch, so the switch alone does
    // not tell whether the character can walk.
    return isMovementActivate && !PlayerHandler()->StatusHandler()->IsImmovable();
}

void BasicMovement::MovementActivate(bool isActivate) {
    const bool isHeld =
        IsStunned || IsTeleporting || IsRespawning || IsLaunching || isMovementStagger;
    // A refused switch-on is not remembered. With a stun and a teleport at once, the end of the
    // stun leaves movement off, and whoever ends the teleport has to ask again.
    isMovementActivate = isActivate && !isHeld;
}

void BasicMovement::StaggerMovement() {
    MovementActivate(false);
    Anim()->speed = 0;
    isMovementStagger = true;
    // A second hit during the freeze starts the time anew; the first timer would otherwise
    // unfreeze the character too early.
    Tween::Cancel(staggerMoveTween);
    // Not bound to the character: a push cancels all that is, and would leave it frozen.
    staggerMoveTween = Tween::After(staggerDuration, {this, [this] {
                                                          isMovementStagger = false;
                                                          MovementActivate(true);
                                                          Anim()->speed = 1;
                                                      }});
}

void BasicMovement::EndStagger() {
    // Touches the animator only if a stagger was running, so that a speed set by something else
    // stays as it is.
    if (std::exchange(isMovementStagger, false)) {
        Anim()->speed = 1;
    }
}

Routine BasicMovement::AnimationStop(float duration) {
    Anim()->speed = 0;
    co_await Seconds(duration);
    Anim()->speed = 1;
}

void BasicMovement::Stun(float duration) {
    if (BeginStun()) {
        stunRoutine = StartRoutine(EndStunAfter(duration));
    }
}

// Whoever runs this routine owns the wait: unlike in `Stun`, its id is not kept in `stunRoutine`.
Routine BasicMovement::AnimateStun(float duration) {
    if (BeginStun()) {
        co_await EndStunAfter(duration);
    }
}

bool BasicMovement::BeginStun() {
    // A running stun is neither extended nor restarted: a 2 second stun that arrives 1 second into
    // one of 3 seconds is dropped, and the character is free at 3 seconds.
    if (IsTeleporting || IsStunned || IsInvincible) {
        return false;
    }
    InteruptMovementAbility.Raise();
    MovementActivate(false);
    Anim()->SetBool(AnimationKeys::kIsStunned, true);
    Anim()->SetTrigger(AnimationKeys::kStun);
    PlayerHandler()->EffectHandler()->ActivateTintWithKey("Stun");
    StopWalkingEffect();
    PlayerHandler()->EffectHandler()->ActivateVFXWithKey(CharacterData()->stunVfxKey);
    IsStunned = true;
    PlaySounds(CharacterData()->stunSfx);
    // `Wake` ends a stun but leaves its timer running. A 3 second stun woken after 1 second would
    // otherwise cut short a new stun that begins at 2 seconds, ending it at 3.
    StopRoutine(stunRoutine);
    return true;
}

Routine BasicMovement::EndStunAfter(float duration) {
    co_await Seconds(duration);
    StunEnd();
}

void BasicMovement::StunEnd() {
    // Must come before the switch-on, which is refused while the flag is set.
    IsStunned = false;
    MovementActivate(true);
    Anim()->SetBool(AnimationKeys::kIsStunned, false);
    PlayerHandler()->EffectHandler()->DeactivateVFXWithKey(CharacterData()->stunVfxKey);
    if (PlayerHandler()->IsClient()) {
        CharacterData()->playerMovementReactivateEvent->Raise();
    }
}

void BasicMovement::Wake() {
    if (IsTeleporting) {
        return;
    }
    IsStunned = false;
    MovementActivate(true);
    PlayerHandler()->EffectHandler()->ActivateVFXWithKey(CharacterData()->hitVfxKey);
    PlaySound(CharacterData()->slappedSfx);
    PlayerHandler()->EffectHandler()->DeactivateVFXWithKey(CharacterData()->stunVfxKey);
}

void BasicMovement::Pull(Vec3 target, float duration, Ease ease) {
    LeavePush();
    MovementActivate(false);
    // The id stays set until `EndPull`. If a push cancels this tween, its completion never runs,
    // and `EndPushPose` recognises that by an id that is set but no longer running.
    pullTween = Tween::Move(entity, target, duration)
                    .Eased(ease)
                    .OnComplete({this, &BasicMovement::EndPull});
}

void BasicMovement::EndPull() {
    pullTween = -1;
    MovementActivate(true);
}

void BasicMovement::SetSteering(Vec3 direction, float duration) {
    steerDirection = direction;
    remainingSteerDuration = duration;
    isSteering = true;
}

void BasicMovement::EndGameState(bool isVictory) {
    Tween::Cancel(entity);
    InteruptMovementAbility.Raise();
    MovementActivate(false);
    // The cancelled tweens include the one that would have ended a push's hit-stop.
    Anim()->speed = 1;
    Anim()->SetTrigger(isVictory ? AnimationKeys::kVictory : AnimationKeys::kDefeat);
    // Set without a timer of its own; while it stands, every later request to switch movement on
    // is refused.
    IsStunned = true;
    gameEnded = true;
}

void BasicMovement::ActivateVFX(Ref<ParticleSystem> vfx) {
    EffectHandler::ActivateVFX(vfx);
}

void BasicMovement::StopWalkingEffect() {
    EffectHandler::DeactivateVFX(PlayerHandler()->normalWalkingVfx);
}

void BasicMovement::PlaySound(Ref<SfxSO> sound) const {
    if (sound) {
        sound->Play3DSound(Position());
    }
}

void BasicMovement::PlaySounds(const std::vector<Ref<SfxSO>>& sounds) const {
    for (const Ref<SfxSO>& sound : sounds) {
        PlaySound(sound);
    }
}

void BasicMovement::StuckHack() {
    if (IsStunned || IsRespawning) {
        MovementActivate(false);
    }
    respawningAccumulateDuration = IsRespawning ? respawningAccumulateDuration + Time::Delta() : 0;
    // Time spent respawning does not count as a stun, so a character that is both stunned and
    // respawning is judged by the longer respawn limit alone.
    knockbackAccumulateDuration =
        IsStunned && !IsRespawning ? knockbackAccumulateDuration + Time::Delta() : 0;

    const ::CharacterData& data = *CharacterData();
    // The limit follows the character's own timings: a camera pan of 1, a respawn delay of 2 and a
    // delay afterwards of 1 give 1 + 2 * 2 + 1 + 1 = 7 seconds.
    const float longestRespawn = data.cameraPanDuration + 2 * data.respawnDelayDuration +
                                 data.delayAfterRespawnDuration + kRespawnSlack;
    if (respawningAccumulateDuration > longestRespawn) {
        Log::Warning("Hard reset due to possible respawn stuck : " + Name());
        // Starts a new count even if the character is not let back in, so the warning returns
        // after another full limit and not in every frame.
        respawningAccumulateDuration = 0;
        // Without hit points it is still knocked out, and must not be let back in.
        if (!PlayerHandler()->StunHandler()->IsMaxGauge()) {
            ResetAfterRespawn();
        }
    } else if (knockbackAccumulateDuration > kLongestStun) {
        Log::Warning("Hard reset due to possible knockback stuck : " + Name());
        ResetAfterRespawn();
    }
}

void BasicMovement::EnterMode() {
    if (!PlayerHandler()->isMinorCharacter) {
        ModeRules::Selected().Enter(*this);
    }
}
