/*
 * Runs the pad as a small state machine. Trigger callbacks keep the list of those standing on it,
 * and the frame update charges, launches and falls back to idle. `ChangeState` only marks the new
 * state; its entry work is done by the next frame update. Launching copies the list, since the
 * passengers leave the trigger in flight, and a timer then calls `Land`, which gives them back
 * their control.
 */
#include "arena/level/launch_pad.h"

#include "arena/level/contacts.h"
#include "arena/orbs/safety_zone.h"
#include "characters/movement/basic_movement.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "foundation/sound/sound_so.h"

REGISTER(LevelObjLaunchPad)

namespace {

void ShowAt(Ref<Entity> effect, const Entity& passenger) {
    if (effect) {
        Instantiate(effect, passenger.Position(), Quat(1, 0, 0, 0));
    }
}

}  // namespace

void LevelObjLaunchPad::InitLevelObj() {
    // Must be read before `SetFillProgress` first changes the width, or the bar would be scaled
    // from a shortened one.
    maxWidth = FillBar->Width();
    FillUI->alpha = 0;
    // Taken once, so moving the destination later does not change the throw.
    destinationVector = Destination->Position() - Position();
}

void LevelObjLaunchPad::Interact(Callback<> onInteractionComplete) {
    OnLaunced.Add(std::move(onInteractionComplete));
}

void LevelObjLaunchPad::ChangeState(State newState) {
    CurrentState = newState;
    ChangeInnerState(InnerState::ENTER);
}

void LevelObjLaunchPad::SetFillProgress(float normalizedValue) {
    FillBar->SetWidth(maxWidth * Clamp01(normalizedValue));
}

bool LevelObjLaunchPad::IsInSafeZone() const {
    return SafetyZone::IsInSafety(Position());
}

void LevelObjLaunchPad::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag("Player") || std::ranges::count(playersInTrigger, other->GetEntity()) > 0) {
        return;
    }
    playersInTrigger.push_back(other->GetEntity());
    if (CurrentState == State::IDLE) {
        ChangeState(State::CHARGING);
    }
}

void LevelObjLaunchPad::OnTriggerExit(Ref<Collider> other) {
    std::erase(playersInTrigger, other->GetEntity());
}

void LevelObjLaunchPad::OnFrame() {
    // Clears out those who are gone before the list is tested, so they cannot keep the charge
    // going, and before a launch copies it.
    std::erase_if(playersInTrigger, HasVanished);
    if (CurrentState == State::CHARGING && playersInTrigger.empty()) {
        ChangeState(State::IDLE);
    }
    // The mark is taken down before the entry work, so a state change made during that work keeps
    // its own mark for the next frame.
    if (std::exchange(CurrentInnerState, InnerState::STAY) == InnerState::ENTER) {
        EnterState();
    }
    if (CurrentState == State::CHARGING) {
        Charge();
    }
}

void LevelObjLaunchPad::EnterState() {
    const bool isCharging = CurrentState == State::CHARGING;
    // Each charge starts from nothing: stepping off in the middle loses the progress.
    ChargeTimeElapsed = 0;
    FillUI->alpha = isCharging ? 1 : 0;
    anim->SetBool("Charging", isCharging);
    if (CurrentState == State::LAUNCH) {
        Launch();
    }
}

void LevelObjLaunchPad::Charge() {
    ChargeTimeElapsed += Time::Delta();
    // Without a charging time the bar is simply full, which avoids a division by 0.
    SetFillProgress(ChargingTimeDuration > 0 ? ChargeTimeElapsed / ChargingTimeDuration : 1);
    if (ChargeTimeElapsed >= ChargingTimeDuration) {
        ChangeState(State::LAUNCH);
    }
}

void LevelObjLaunchPad::Launch() {
    playersBeingLaunched = playersInTrigger;
    // Somebody who has just been knocked out is on a flight of their own.
    std::erase_if(playersBeingLaunched,
                  [](const Ref<Entity>& it) { return it->Get<BasicMovement>()->IsRespawning; });
    for (const Ref<Entity>& passenger : playersBeingLaunched) {
        Throw(passenger);
    }
    anim->SetTrigger("Bounce");
    if (LaunchSFX) {
        LaunchSFX->Play3DSound(Position());
    }
    // The list is emptied before the callbacks run, so each runs once, and one that calls
    // `Interact` again waits for the next launch.
    std::exchange(OnLaunced, {}).Raise();
    // Not bound to a passenger: a push in mid-air would cancel it, and leave them without control.
    Tween::After(JourneyDuration, {this, &LevelObjLaunchPad::Land});
}

void LevelObjLaunchPad::Throw(Ref<Entity> passenger) {
    ShowAt(LaunchVFX_Template, *passenger);
    BasicMovement& body = *passenger->Get<BasicMovement>();
    body.InteruptMovementAbility.Raise();
    body.MovementActivate(false);
    body.IsLaunching = true;

    const Vec3 start = passenger->Position();
    const float half = JourneyDuration / 2;
    // Captures by value, because it runs in mid-flight, long after this method has returned.
    const auto fall = [this, passenger, start, half] {
        Tween::MoveY(passenger, start.y, half).Eased(DownTween);
    };
    // Everybody moves by the same offset and so keeps their place in the group: with a destination
    // 10 along x, a start at 1 ends at 11. The height ignores the destination: with `JumpHeight`
    // 10 and a journey of 2 seconds, a passenger rises 10 in the first and is back at the starting
    // height after the second.
    Tween::MoveX(passenger, start.x + destinationVector.x, JourneyDuration).Eased(XZTween);
    Tween::MoveZ(passenger, start.z + destinationVector.z, JourneyDuration).Eased(XZTween);
    Tween::MoveY(passenger, start.y + JumpHeight, half).Eased(UpTween).OnComplete({this, fall});
}

void LevelObjLaunchPad::Land() {
    ChangeState(State::IDLE);
    for (const Ref<Entity>& passenger : std::exchange(playersBeingLaunched, {})) {
        // A passenger may have been destroyed during the flight.
        if (!passenger) {
            continue;
        }
        BasicMovement& body = *passenger->Get<BasicMovement>();
        body.IsLaunching = false;
        body.MovementActivate(true);
        ShowAt(LandedVFX_Template, *passenger);
    }
}
