/*
 * Builds a walking velocity and spends it on moving the body, turning the model and showing the
 * walking effects. `OnPhysicsStep` fills `currVelocity` from stick and keys, while a character
 * without a stick gets it through `UpdateVelocity`; `OnFrame` then moves the body by it. With a
 * `networkController` the frame does nothing, and `OnTick` hands the velocity to the server link.
 * `currVelocity` is kept without the speed modifiers, so whoever uses it has to apply them.
 */
#include "characters/movement/player_movement.h"

#include "characters/feedback/effect_handler.h"
#include "characters/game_data.h"
#include "characters/input/input_controller.h"
#include "characters/input/joystick.h"
#include "characters/movement/animation_keys.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "foundation/match_server.h"
#include "foundation/objects/game_event.h"

REGISTER(PlayerMovement)

namespace {

constexpr float kFallSpeed = 9.85F;

// Lengths under 0.00001 count as zero, since the limit is on the squared length. Such a vector has
// no usable heading to steer or turn by.
bool IsZero(Vec3 vector) {
    return SqrLength(vector) < 1e-10F;
}

float KeyAxis(Key positive, Key negative) {
    if (Input::IsHeld(positive)) {
        return 1;
    }
    return Input::IsHeld(negative) ? -1 : 0;
}

void ShowEffect(Ref<ParticleSystem> effect, bool isShown) {
    if (!effect || effect->GetEntity()->IsActiveSelf() == isShown) {
        return;
    }
    if (isShown) {
        EffectHandler::ActivateVFX(effect);
    } else {
        EffectHandler::DeactivateVFX(effect);
    }
}

}  // namespace

void PlayerMovement::OnCreate() {
    characterController = Get<CharacterController>();
    MovementActivate(true);
    StartRoutine(RegisterWithMatch());
}

Routine PlayerMovement::RegisterWithMatch() {
    co_await Until([] { return static_cast<bool>(GameData::Instance); });
    GameData::Instance->AddPlayer(this);
}

void PlayerMovement::OnPhysicsStep() {
    // Without a stick the velocity is left alone, or this step would wipe what `UpdateVelocity`
    // has set.
    if (!joystick) {
        return;
    }
    bool isSteered = false;
    for (const Vec2& input : {joystick->Direction(), KeyInput()}) {
        if (!IsZero(Vec3(input, 0))) {
            Accelerate(InputController::InputToCameraForward(input.x, input.y));
            isSteered = true;
        }
    }
    // Stick and keys may both have accelerated by now, so one cap after the loop holds their sum
    // to the walking speed. Without input the character stops at once and does not glide.
    if (isSteered) {
        LimitSpeed();
    } else {
        currVelocity = Vec3(0);
    }
    currVelocity.y = Position().y > 0 ? -kFallSpeed : 0;
}

Vec2 PlayerMovement::KeyInput() const {
    if (isAdditionalPlayer) {
        return {KeyAxis(right, left), KeyAxis(up, down)};
    }
    return {Input::Axis("Horizontal"), Input::Axis("Vertical")};
}

void PlayerMovement::UpdateVelocity(Vec3 direction) {
    if (IsZero(direction)) {
        currVelocity = Vec3(0);
    } else {
        Accelerate(direction);
        LimitSpeed();
    }
    currVelocity.y = -kFallSpeed;
}

// Only the heading of the input counts: after normalizing, a half-tilted stick accelerates as hard
// as a full one.
void PlayerMovement::Accelerate(Vec3 direction) {
    const float acceleration = CharacterData() ? CharacterData()->acceleration : 1;
    currVelocity += Normalized(direction) * acceleration * Time::kPhysicsStep;
}

void PlayerMovement::LimitSpeed() {
    currVelocity = ClampLength(currVelocity, MoveSpeed());
}

void PlayerMovement::OnFrame() {
    if (networkController || gameEnded) {
        return;
    }
    if (IsMovementActivate()) {
        Walk();
    } else {
        // Dropped so that a character set free again starts from rest, not with its old speed.
        currVelocity = Vec3(0);
        Anim()->SetBool(AnimationKeys::kIsMove, false);
    }
    if (Position().y < 0) {
        entity->SetPosition(WithY(Position()));
    }
}

void PlayerMovement::Walk() {
    // The frame that uses up the steering is still steered: with 0.01 s left and a frame of 0.02
    // s, `isSteering` turns false, yet `steerDirection` drives this last move.
    if (isSteering) {
        remainingSteerDuration -= Time::Delta();
        isSteering = remainingSteerDuration > 0;
        UpdateVelocity(steerDirection);
    }
    characterController->Move(currVelocity * moveSpeedMod * constantSpeedMod * Time::Delta());
    AnimateBasedOnVelocity();
}

void PlayerMovement::AnimateBasedOnVelocity(Vec3 velocity) {
    const bool isWalking = velocity.x != 0 || velocity.z != 0;
    ShowWalkingEffects(isWalking);
    ModelRotation(velocity);
    Anim()->SetBool(AnimationKeys::kIsMove, isWalking);
}

void PlayerMovement::ShowWalkingEffects(bool isWalking) {
    const ::PlayerHandler& hub = *PlayerHandler();
    ShowEffect(hub.normalWalkingVfx, isWalking);
    ShowEffect(hub.slowWalkingVfx, isWalking && moveSpeedMod < 1);
    ShowEffect(hub.speedUpWalkingVfx, isWalking && moveSpeedMod > 1);
}

void PlayerMovement::ModelRotation(Vec3 direction) {
    // A flat direction of zero has no heading to look along, so the model keeps its last facing.
    if (FreezeRotation || IsZero(WithY(direction))) {
        return;
    }
    Entity& model = *Model();
    const Quat wanted = LookRotation(WithY(direction));
    // The model's turn as its own pose would give it, from the body that has just moved: the
    // model's whole pose need not be worked out again in every frame only to be read here.
    const Entity* body = model.RawParent();
    const Quat current =
        body != nullptr ? body->Rotation() * model.LocalRotation() : model.LocalRotation();
    if (current != wanted) {
        model.SetRotation(RotateTowards(current, wanted, rotateSpeed * Time::Delta()));
    }
}

void PlayerMovement::OnTick(int tick, int playerID) {
    // After a stop, the first tick still finds the old velocity in `LastSentVeloc` and sends the
    // zero; the next finds both zero and sends nothing.
    if (!IsZero(currVelocity) || !IsZero(LastSentVeloc)) {
        const Vec3 velocity = currVelocity * moveSpeedMod;
        MatchServer::link->sendMove(tick, velocity, playerID);
    }
    LastSentVeloc = currVelocity;
}

void PlayerMovement::OnCollisionEnter(Ref<Collider> other) {
    if (!networkController) {
        OnObjectCollide.Raise(other->GetEntity());
    }
}
