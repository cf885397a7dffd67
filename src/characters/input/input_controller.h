#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Animator;
class FixedJoystick;
class Image;
class Sprite;
class Label;

/// A request to cast. Every handler is asked, and the last one's answer counts.
template <class... Args>
class CastRequest {
public:
    void Add(Owner owner, std::function<bool(Args...)> handler) {
        handlers.Add(owner, [handler](bool& answer, Args... args) { answer = handler(args...); });
    }
    void Remove(Owner owner) { handlers.Remove(owner); }
    bool Ask(Args... args) const {
        bool answer = false;
        handlers.Raise(answer, args...);
        return answer;
    }

private:
    Event<bool&, Args...> handlers;
};

/// Turns the ability sticks and the keys 1 to 3 into requests to cast, and draws the cooldowns.
class InputController : public Component {
public:
    /// Missing in a scene without controls.
    static inline Ref<InputController> Instance;

    Color cooldownColor{0.5F, 0.5F, 0.5F, 1};
    /// Each list has an element for each slot; those that fall short are skipped.
    std::vector<Ref<Image>> abilityHandles;
    std::vector<Ref<FixedJoystick>> abilityJoysticks;
    /// The icons. An icon's parent is the whole button.
    std::vector<Ref<Image>> abilityButtons;
    std::vector<Ref<Image>> cdImg;
    std::vector<Ref<Label>> cdTxts;
    std::vector<Ref<Image>> chargesBG;
    std::vector<Ref<Label>> chargesTxts;
    std::vector<Ref<Animator>> cooldownSparkles;
    FIELDS(cooldownColor, abilityHandles, abilityJoysticks, abilityButtons, cdImg, cdTxts,
           chargesBG, chargesTxts, cooldownSparkles)

    /// A tap; a release with a direction on the ground; a press.
    CastRequest<int> OnAbilitySlotPressed;
    CastRequest<int, Vec3> OnAbilityActivate;
    CastRequest<int, Vec3> OnAbilityHold;
    /// Where the first deflected stick aims, longer the further it is pulled; zero without one.
    Vec3 CurrAbilityDirection{0};
    /// The slot being aimed; -1 after a release.
    int CurrHoldingAbilityIndex = 0;

    /// A stick's x and y as a direction on the ground, as the camera sees it.
    static Vec3 InputToCameraForward(float x, float y);

    void AbilitySlot(int slot);
    void AbilitySlot(int slot, Vec3 direction);
    void AbilityClick(int slot);
    void AbilityHold(int slot);
    void AbilityUnHold();
    bool IsAbilityReady(int slot) const;

    /// What shows the aim while a slot is held down, and hides it again; the abilities give it.
    void SetAimIndicator(Callback<> show, Callback<> hide);
    /// Hides every button; `UpdateAbilitySprite` shows one.
    void ResetAbilitiesButton();
    void UpdateAbilitySprite(int slot, Ref<Sprite> sprite);
    void UpdateCD(int slot, float remainingDur, float cdDur, int charges, int maxCharges);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    static void CountUse(int slot);
    void SparkleWhenReady(int slot, float remainingDur);

    Callback<> showAim;
    Callback<> hideAim;
    std::vector<float> prevRemainingDurations;
};
