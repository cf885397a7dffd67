/*
 * Turns the state of the cart into animation, wheel spin, arrows, effects and sounds. Each frame
 * it reads the number of pushers from EscortManager and combines it with the move state that
 * others set. Clock ticks start and stop the panic flashing on their own path. Victory and defeat
 * each start an animation and schedule Explode, which tells the two apart by isVictory.
 */
#include "arena/modes/payload/cart_handler.h"

#include <algorithm>

#include "arena/match/game_clock.h"
#include "arena/modes/payload/escort_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/sound/sound_so.h"

REGISTER(CartHandler)

namespace {

/// What each pusher after the first adds to the pace of the wheels and the animation.
constexpr float kPacePerHelper = 0.4F;
constexpr int kMostHelpers = 5;
constexpr float kFlashSeconds = 0.25F;

void Play(Ref<SfxSO> sound) {
    if (sound) {
        sound->PlaySound();
    }
}

}  // namespace

void CartHandler::OnEnable() {
    GameClock::OnTimeTick().Add(this, &CartHandler::PanicMode);
}

void CartHandler::OnDisable() {
    if (GameClock::instance) {
        GameClock::OnTimeTick().Remove(this);
    }
}

void CartHandler::OnFrame() {
    const int pushers = EscortManager::CurrPlayerCount();
    // No pusher or one gives a pace of 1, three give 1.8, and six or more stay at 3.
    const float pace = 1 + kPacePerHelper * float(std::clamp(pushers - 1, 0, kMostHelpers));
    const float turn = Time::Delta() * rotateSpeed * pace;
    SetCartSpeedHUD(pushers);
    anim->speed = currMoveState == MoveState::FORWARD ? pace : 1;
    switch (currMoveState) {
        case MoveState::FORWARD:
            anim->SetInteger("MoveState", 1);
            forwardVFX->GetEntity()->SetActive(true);
            TurnWheels(-turn);
            break;
        case MoveState::BACKWARD:
            anim->SetInteger("MoveState", -1);
            backwardVFX->GetEntity()->SetActive(true);
            TurnWheels(turn);
            break;
        case MoveState::IDLE:
            anim->SetInteger("MoveState", 0);
            forwardVFX->GetEntity()->SetActive(false);
            backwardVFX->GetEntity()->SetActive(false);
            break;
    }
}

void CartHandler::TurnWheels(float degrees) {
    for (const Ref<Entity>& wheel : wheels) {
        // Normalizing each time keeps rounding errors from building up over many small turns and
        // distorting the wheel.
        wheel->SetLocalRotation(glm::normalize(wheel->LocalRotation() * AngleAxis(degrees, kUp)));
    }
}

void CartHandler::SetCartSpeedHUD(int count) {
    for (int i = 0; i < std::ssize(arrows); ++i) {
        // Two pushers light arrows 0 and 1. Pushers beyond the last arrow change nothing.
        arrows[i]->SetActive(i < count);
    }
}

void CartHandler::TriggerEntrance() {
    anim->SetTrigger("Entrance");
}

void CartHandler::TriggerCheckPoint(Ref<Entity> checkpoint) {
    // The effect is spawned at the first checkpoint, and later ones replay that instance at their
    // own position.
    if (spawnedCheckPointVFX) {
        EffectManager::PlayVFX(spawnedCheckPointVFX, checkpoint->Position(),
                               spawnedCheckPointVFX->Rotation());
    } else {
        spawnedCheckPointVFX = EffectManager::SpawnVFX(checkPointVFX, checkpoint->Position(),
                                                       checkpoint->Rotation(), checkpoint);
    }
    Play(checkPointSFX);
    anim->SetTrigger("CheckPoint");
}

void CartHandler::TriggerVictory() {
    // Must be set before the delayed Explode reads it; defeat relies on the default of false.
    isVictory = true;
    anim->SetTrigger("Victory");
    Tween::After(explodeVFXDelay, {this, &CartHandler::Explode});
}

void CartHandler::TriggerDefeat() {
    anim->SetTrigger("Defeated");
    Tween::After(defeatedExplodeVFXDelay, {this, &CartHandler::Explode});
}

void CartHandler::Explode() {
    if (!isVictory) {
        sparkVFX->GetEntity()->SetActive(false);
    }
    EffectManager::PlayVFX(isVictory ? explodeVFX : cartExplodeVFX);
    Play(isVictory ? victorySFX : defeatSFX);
    Play(explodeSFX);
}

void CartHandler::PanicMode(int secondsLeft) {
    const bool isFlashing = IsRoutineRunning(explodingRoutine);
    if (secondsLeft <= panicTimer && !isFlashing) {
        explodingRoutine = StartRoutine(Flash());
        // Started only along with the routine, so further ticks within the panic time don't replay
        // it.
        EffectManager::PlayVFX(criticalVFX);
    } else if (secondsLeft > panicTimer && isFlashing) {
        StopRoutine(explodingRoutine);
        criticalVFX->GetEntity()->SetActive(false);
        // The routine may be stopped while the tint is lit, so the plain colour is put back here.
        // This happens when the clock rises above panicTimer again, as when a checkpoint adds
        // time.
        Tint(multiplyWhite);
    }
}

Routine CartHandler::Flash() {
    // Never ends by itself; PanicMode has to stop it. The first lit phase comes after a quarter of
    // a second, and a full cycle takes half a second.
    for (bool isLit = true;; isLit = !isLit) {
        co_await Seconds(kFlashSeconds);
        Tint(isLit ? multiplyColor : multiplyWhite);
    }
}

void CartHandler::Tint(Color color) {
    if (material) {
        material->SetColor(MaterialProperty::kMultiply, color);
    }
}
