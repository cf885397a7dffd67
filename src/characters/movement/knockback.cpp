/*
 * Starts pushes and holds the visual pieces that they share. Offline, `KnockBack` hands the push
 * to a `KnockbackEffect`, which moves the character and calls back into the helpers here. Online,
 * `AnimateKnockBack` plays only the hop, pose and trails, and `KnockbackComplete` closes it after
 * the given time. Either way `BeginPushPose` has to be matched by `EndPushPose`, which also gives
 * movement back after a pull that the push interrupted.
 */
#include "analytics/game/session_recorder.h"
#include "characters/feedback/effect_handler.h"
#include "characters/movement/animation_keys.h"
#include "characters/movement/basic_movement.h"
#include "characters/movement/knockback_effect.h"
#include "characters/player_handler.h"
#include "characters/status/status_handler.h"
#include "characters/team_member.h"
#include "engine/animation/animator.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/game_room_settings.h"
#include "foundation/online_match.h"

namespace {

constexpr float kTurnSeconds = 0.3F;
constexpr float kWallSparkSeconds = 1;
constexpr float kTrailLingerSeconds = 0.5F;
/// The server does not say how high a push hops or which wall it came off.
constexpr float kOnlineHopHeight = 2;
constexpr float kOnlineWallSearch = 10;

}  // namespace

void BasicMovement::KnockBack(const KnockbackData& data, bool wallKnockbackEnabled,
                              bool isDamageDisabled, KillCallback onKilled, float pe) {
    if (IsRespawning || IsInvincible || OnlineMatch::IsPlayingMulti()) {
        return;
    }
    PlaySounds(CharacterData()->hitPlayerSfx);
    if (data.isClient) {
        SessionRecorder::AddHits();
    }
    // Clears the stagger flag, which the push reads at its end to decide whether the animator may
    // run again.
    EndStagger();
    Tween::Cancel(entity);
    StatusHandler& status = *PlayerHandler()->StatusHandler();
    if (const auto running = status.IsEffectActive(EffectType::KNOCKBACK)) {
        // The old push has to go before the new one is set up: its removal hides the trail that
        // the new push is about to show.
        running->RemoveEffect(PlayerHandler());
    }
    const auto push = std::make_shared<KnockbackEffect>(PlayerHandler());
    // Fills in the plan and the end time before the status handler is given the effect.
    push->KnockBack(data, wallKnockbackEnabled, isDamageDisabled, std::move(onKilled), pe);
    status.AddStatusEffects(push);
}

void BasicMovement::LeavePush() {
    StatusHandler& status = *PlayerHandler()->StatusHandler();
    // The cast gives null when no push is running, and then nothing happens.
    if (const auto running = std::dynamic_pointer_cast<KnockbackEffect>(
            status.IsEffectActive(EffectType::KNOCKBACK))) {
        running->GiveWay();
    }
}

void BasicMovement::AnimateKnockBack(Vec3 direction, float duration, bool isWallKnockback) {
    PlaySounds(CharacterData()->hitPlayerSfx);
    Tween::Cancel(entity);
    if (isWallKnockback) {
        // The character is flying away from the wall, so the wall is looked for behind it. If none
        // is found within reach, only the spark is left out.
        if (const auto wall =
                KnockbackEffect::FindObstacle(Position(), -direction, kOnlineWallSearch)) {
            ShowWallSpark(wall->point);
        }
    }
    InteruptMovementAbility.Raise();
    MovementActivate(false);
    ShowHit();
    FreezeRotation = true;
    TurnToFacePush(direction);

    const auto fall = [this, duration] {
        // Each half of the hop takes half the time: a push of 0.8 seconds rises to height 2 in 0.4
        // and falls back to 0 in 0.4.
        Tween::MoveY(entity, 0, duration / 2).Eased(Ease::OutBounce);
    };
    Tween::MoveY(entity, kOnlineHopHeight, duration / 2)
        .Eased(Ease::OutCubic)
        .OnComplete({this, fall});
    // The ending of an earlier push would otherwise cancel this one's tweens and pose midway.
    StopRoutine(kbCompleteRoutine);
    kbCompleteRoutine = StartRoutine(KnockbackComplete(duration));
    BeginPushPose();
    ShowTrails(duration);
}

Routine BasicMovement::KnockbackComplete(float delay) {
    co_await Seconds(delay);
    Tween::Cancel(entity);
    // The fall has a frame or so left, and the server's states never correct the height.
    entity->SetPosition(WithY(Position()));
    EndPushPose();
    HideTrailSoon();
    MovementActivate(true);
}

void BasicMovement::PlayNormalHitSpark() {
    PlayerHandler()->EffectHandler()->ActivateVFXWithKey(CharacterData()->dropOrbVFX);
}

void BasicMovement::ShowHit() {
    PlayNormalHitSpark();
    PlayerHandler()->EffectHandler()->ActivateTintWithKey("NormalHit");
}

void BasicMovement::ShowWallSpark(Vec3 wallPoint) {
    const Vec3 away = Normalized(Position() - wallPoint);
    PlayerHandler()->EffectHandler()->ActivateVFXWithKey(CharacterData()->hitWallHitsparkVfxKey,
                                                         away, wallPoint);
    EffectManager::SpawnVFXWithLifeSpan(wallSpark, (Position() + wallPoint) * 0.5F,
                                        LookRotation(away), nullptr, kWallSparkSeconds);
}

void BasicMovement::TurnToFace(Vec3 direction, float seconds, Ease ease) {
    // Two turns running at once would both write the model's rotation.
    Tween::Cancel(turnTween);
    turnTween = Tween::Rotate(Model(), ToEuler(LookRotation(direction)), seconds).Eased(ease);
}

void BasicMovement::TurnToFacePush(Vec3 pushDirection) {
    // The victim faces the blow: pushed towards +x, it looks towards -x.
    TurnToFace(-Normalized(pushDirection), kTurnSeconds, Ease::Linear);
}

void BasicMovement::BeginPushPose() {
    Anim()->SetTrigger(AnimationKeys::kKnockback);
    Anim()->SetBool(AnimationKeys::kIsKnockback, true);
}

void BasicMovement::EndPushPose() {
    Anim()->SetBool(AnimationKeys::kIsKnockback, false);
    FreezeRotation = false;
    // An id of -1 means that there is no pull to finish. A pull that is still running is left to
    // its own completion, so movement is not given back too early.
    const bool wasPullCutShort = pullTween != -1 && !Tween::IsRunning(pullTween);
    if (wasPullCutShort) {
        EndPull();
    }
}

bool BasicMovement::IsOnLocalTeam() const {
    return PlayerHandler()->Team()->TeamId() == GameRoomSettings::clientTeamID();
}

void BasicMovement::ShowTrails(float seconds) {
    if (!kbTrails) {
        return;
    }
    const Ref<Entity> model = Model();
    if (trailFX) {
        EffectManager::PlayVFX(trailFX);
    } else {
        // Spawned once and replayed by later pushes, so the choice between the ally and the enemy
        // trail is made at the first push.
        trailFX = EffectManager::SpawnVFX(IsOnLocalTeam() ? kbTrails : enemyKbTrail,
                                          model->Position(), model->Rotation(), model);
    }
    // A hide may still be pending: after a push that settled at 1.0 seconds it is due at 1.5, and
    // would put out the trail of a push begun at 1.2.
    Tween::Cancel(trailTween);
    EffectManager::SpawnVFXWithLifeSpan(kbTrails, model->Position(), model->Rotation(), model,
                                        seconds);
}

void BasicMovement::HideTrail() {
    EffectHandler::DeactivateVFX(trailFX);
}

void BasicMovement::HideTrailSoon() {
    if (trailFX) {
        trailTween = Tween::After(kTrailLingerSeconds, {this, &BasicMovement::HideTrail});
    }
}
