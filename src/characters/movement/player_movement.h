#pragma once

#include "characters/movement/basic_movement.h"
#include "engine/input/input.h"

class CharacterController;
class Joystick;

/// Walking: by stick and keys for the player, through `UpdateVelocity` for bots. In an online match
/// it only reports the velocity, and the server moves the character.
class PlayerMovement : public BasicMovement {
public:
    /// Degrees a second that the model turns towards its way. Below about 300 it walks sideways
    /// for a moment after each turn and aims look late; far above 1000 it snaps round, which
    /// looks twitchy but plays the same.
    float rotateSpeed = 350;
    /// A second player at the same keyboard, with keys of its own; for development.
    bool isAdditionalPlayer = false;
    Key up = Key::None;
    Key down = Key::None;
    Key left = Key::None;
    Key right = Key::None;
    FIELDS_WITH_BASE(BasicMovement, rotateSpeed, isAdditionalPlayer, up, down, left, right)

    /// Tells what the character has walked into; offline only.
    Event<Ref<Entity>> OnObjectCollide;

    /// Only a character with a stick listens to the player.
    void SetJoystick(Ref<Joystick> stick) { joystick = stick; }
    Vec3 CurrVelocity() const { return currVelocity; }
    /// One step of acceleration in this direction; zero stops at once.
    void UpdateVelocity(Vec3 direction);
    /// Reports the velocity to the server; standing still is reported only once.
    void OnTick(int tick, int playerID);
    /// Shows walking at a velocity, without moving.
    void AnimateBasedOnVelocity() { AnimateBasedOnVelocity(currVelocity); }
    void AnimateBasedOnVelocity(Vec3 velocity);
    void ModelRotation(Vec3 direction);

    void OnCollisionEnter(Ref<Collider> other) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Routine RegisterWithMatch();
    Vec2 KeyInput() const;
    void Accelerate(Vec3 direction);
    void LimitSpeed();
    void Walk();
    void ShowWalkingEffects(bool isWalking);

    Ref<Joystick> joystick;
    Ref<CharacterController> characterController;
    Vec3 currVelocity{0};
    Vec3 LastSentVeloc{0};
};
