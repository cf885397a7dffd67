#pragma once

#include "arena/level/level_obj_base.h"
#include "engine/core/ease.h"

class Animator;
class CanvasGroup;
class Rect;
class SfxSO;

/// Charges while it is stood on, then throws everybody on it by the same offset in a high arc.
class LevelObjLaunchPad : public LevelObjBase, public ILevelObjInteractable {
public:
    enum class State { IDLE, CHARGING, LAUNCH };

    LevelObjLaunchPad() { TypeID = ObjectTypeID::LAUNCH_PAD; }

    float ChargingTimeDuration = 0;
    /// Has the flag "Charging" and the trigger "Bounce".
    Ref<Animator> anim;
    Ref<Entity> Destination;
    float JourneyDuration = 0;
    OptionalRef<SfxSO> LaunchSFX;
    /// Copied to each passenger, and left to remove themselves.
    OptionalRef<Entity> LaunchVFX_Template;
    OptionalRef<Entity> LandedVFX_Template;
    /// Its authored width is the full one.
    Ref<Rect> FillBar;
    Ref<CanvasGroup> FillUI;
    float JumpHeight = 10;
    Ease XZTween = Ease::Linear;
    Ease UpTween = Ease::OutExpo;
    Ease DownTween = Ease::InExpo;
    FIELDS_WITH_BASE(LevelObjBase, ChargingTimeDuration, anim, Destination, JourneyDuration,
                     LaunchSFX, LaunchVFX_Template, LandedVFX_Template, FillBar, FillUI, JumpHeight,
                     XZTween, UpTween, DownTween)

    State CurrentState = State::IDLE;

    /// The callback runs at the next launch, whoever is thrown.
    void Interact(Callback<> onInteractionComplete) override;
    ObjectTypeID GetObjectType() const override { return TypeID; }
    void ChangeState(State newState);
    void SetFillProgress(float normalizedValue);
    bool IsInSafeZone() const;

    /// Only an entry starts a charge: whoever came during a flight must step off and on again.
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    void InitLevelObj() override;
    void OnFrame() override;
    void EnterState();
    void Charge();
    void Launch();
    void Throw(Ref<Entity> passenger);
    void Land();

    Event<> OnLaunced;
    std::vector<Ref<Entity>> playersInTrigger;
    std::vector<Ref<Entity>> playersBeingLaunched;
    float ChargeTimeElapsed = 0;
    float maxWidth = 0;
    Vec3 destinationVector{0};
};
