#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Animator;
class Drawable;
class ParticleSystem;
class SfxSO;

enum class MoveState { IDLE, FORWARD, BACKWARD };

/// Shows how the Payload cart is doing. It decides nothing.
class CartHandler : public Component {
public:
    Ref<Animator> anim;
    /// Each turns about its own y axis.
    std::vector<Ref<Entity>> wheels;
    /// One shows for each pusher.
    std::vector<Ref<Entity>> arrows;
    /// Degrees a second, with one pusher.
    float rotateSpeed = 60;
    /// The bang at the end of the track, the wreck when time runs out, and the fuse until then.
    Ref<ParticleSystem> explodeVFX;
    Ref<ParticleSystem> cartExplodeVFX;
    Ref<ParticleSystem> sparkVFX;
    /// Seconds from the start of each last animation to its effect.
    float explodeVFXDelay = 1;
    float defeatedExplodeVFXDelay = 1;
    /// Flashes between the two colours during the last `panicTimer` seconds.
    OptionalRef<Drawable> material;
    Color multiplyWhite = kWhite;
    Color multiplyColor{1, 0.5F, 0.5F, 1};
    int panicTimer = 15;
    Ref<ParticleSystem> forwardVFX;
    Ref<ParticleSystem> backwardVFX;
    Ref<ParticleSystem> criticalVFX;
    /// A template.
    OptionalRef<ParticleSystem> checkPointVFX;
    OptionalRef<SfxSO> victorySFX;
    OptionalRef<SfxSO> defeatSFX;
    OptionalRef<SfxSO> checkPointSFX;
    OptionalRef<SfxSO> explodeSFX;
    FIELDS(anim, wheels, arrows, rotateSpeed, explodeVFX, cartExplodeVFX, sparkVFX, explodeVFXDelay,
           defeatedExplodeVFXDelay, material, multiplyWhite, multiplyColor, panicTimer, forwardVFX,
           backwardVFX, criticalVFX, checkPointVFX, victorySFX, defeatSFX, checkPointSFX,
           explodeSFX)

    MoveState currMoveState = MoveState::IDLE;

    void SetMoveState(MoveState state) { currMoveState = state; }
    void SetCartSpeedHUD(int count);
    void TriggerEntrance();
    void TriggerCheckPoint(Ref<Entity> checkpoint);
    /// From the attackers' point of view: the cart has arrived, or never will.
    void TriggerVictory();
    void TriggerDefeat();
    void PanicMode(int secondsLeft);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void TurnWheels(float degrees);
    void Explode();
    Routine Flash();
    void Tint(Color color);

    RoutineId explodingRoutine = 0;
    Ref<ParticleSystem> spawnedCheckPointVFX;
    bool isVictory = false;
};
