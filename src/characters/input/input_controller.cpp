/*
 * Passes ability input on as cast requests and draws the state of each slot's button. OnEnable
 * ties the sticks' events to the methods here, while OnFrame reads the number keys and refreshes
 * the aim. Handlers of the CastRequest members answer whether a cast went ahead, and only a yes is
 * counted as a use. The widgets sit in parallel lists indexed by slot, and InSlot gives null where
 * one is missing.
 */
#include "characters/input/input_controller.h"

#include "analytics/game/session_recorder.h"
#include "characters/input/joystick.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(InputController)

namespace {

constexpr std::array kSlotKeys = {Key::Digit1, Key::Digit2, Key::Digit3};
constexpr int kNormalSlot = 0;
constexpr int kSuperSlot = 1;

/// Null for a slot that the list has nothing for.
template <class T>
T* InSlot(const std::vector<Ref<T>>& list, int slot) {
    return slot >= 0 && slot < std::ssize(list) ? list[slot].Get() : nullptr;
}

}  // namespace

void InputController::OnCreate() {
    // The first controller stays the Instance; the early return keeps a second one from taking its
    // place.
    if (Instance) {
        entity->Destroy();
        return;
    }
    Instance = this;
    EventSystem::Current()->isMultiTouch = true;
    // SparkleWhenReady indexes this list by slot with no check of its own, so it has to be as long
    // as cooldownSparkles.
    prevRemainingDurations.resize(cooldownSparkles.size());
}

void InputController::OnEnable() {
    // The loop ends at the first slot without a stick, so the list must have no gaps. OnDisable
    // walks it in the same way.
    for (int slot = 0; FixedJoystick* stick = InSlot(abilityJoysticks, slot); ++slot) {
        stick->SetAbilityIndex(slot);
        // AbilitySlot is overloaded, so lambdas pick the version: with a direction after a drag,
        // without one after a tap.
        stick->OnPointerUpEvent.Add(
            this, [this](int index, Vec3 direction) { AbilitySlot(index, direction); });
        stick->OnPointerUpDefault.Add(this, [this](int index) { AbilitySlot(index); });
        stick->OnPointerDownEvent.Add(this, &InputController::AbilityHold);
        stick->OnAbilityPointerUp.Add(this, &InputController::AbilityUnHold);
        stick->OnPointerClickEvent.Add(this, &InputController::AbilityClick);
    }
}

void InputController::OnDisable() {
    for (int slot = 0; FixedJoystick* stick = InSlot(abilityJoysticks, slot); ++slot) {
        // Without the removal, enabling the controller again would add its handlers a second time.
        stick->OnPointerUpEvent.Remove(this);
        stick->OnPointerUpDefault.Remove(this);
        stick->OnPointerDownEvent.Remove(this);
        stick->OnAbilityPointerUp.Remove(this);
        stick->OnPointerClickEvent.Remove(this);
    }
}

void InputController::OnFrame() {
    for (int slot = 0; slot < std::ssize(kSlotKeys); ++slot) {
        if (Input::WasPressed(kSlotKeys[slot])) {
            AbilitySlot(slot);
        }
    }
    CurrAbilityDirection = Vec3(0);
    for (const Ref<FixedJoystick>& stick : abilityJoysticks) {
        if (stick && stick->Direction() != Vec2(0)) {
            const Vec3 aim = stick->GetCurrDirection();
            CurrAbilityDirection = InputToCameraForward(aim.x, aim.y);
            return;
        }
    }
}

Vec3 InputController::InputToCameraForward(float x, float y) {
    const Ref<Camera> camera = Camera::Main();
    // With no camera the identity rotation stands in, and the stick follows the world's own axes.
    const Quat view = camera ? camera->Rotation() : Quat(1, 0, 0, 0);
    // Both camera axes are flattened and brought back to length 1, so the camera's tilt does not
    // shorten the result: a stick at (0, 0.5) gives a vector 0.5 long, straight away from the
    // camera.
    return Normalized(WithY(view * kForward)) * y + Normalized(WithY(view * kRight)) * x;
}

void InputController::AbilitySlot(int slot) {
    // Comes before the request, so handlers already see CurrHoldingAbilityIndex as -1 and the aim
    // hidden.
    AbilityUnHold();
    if (OnAbilitySlotPressed.Ask(slot)) {
        CountUse(slot);
    }
}

void InputController::AbilitySlot(int slot, Vec3 direction) {
    AbilityUnHold();
    if (OnAbilityActivate.Ask(slot, InputToCameraForward(direction.x, direction.y))) {
        CountUse(slot);
    }
}

void InputController::AbilityClick(int slot) {
    // Asked on the press, before there is a direction, hence the zero vector. The slot counts as
    // held only once AbilityHold runs.
    if (OnAbilityHold.Ask(slot, Vec3(0))) {
        CountUse(slot);
    }
}

void InputController::CountUse(int slot) {
    // Slots past the first two are cast but not counted, such as the one on key 3.
    if (slot == kNormalSlot) {
        SessionRecorder::AddAbilityOneUsed();
    } else if (slot == kSuperSlot) {
        SessionRecorder::AddAbilityTwoUsed();
    }
}

void InputController::AbilityHold(int slot) {
    CurrHoldingAbilityIndex = slot;
    // A stick raises its event on each move outside the dead zone, so showAim is called repeatedly
    // during one drag.
    showAim();
}

void InputController::AbilityUnHold() {
    CurrHoldingAbilityIndex = -1;
    hideAim();
}

bool InputController::IsAbilityReady(int slot) const {
    const Image* fill = InSlot(cdImg, slot);
    // Read from the drawn fill, so the answer is as recent as the last UpdateCD. A slot without a
    // fill image is not ready.
    return fill != nullptr && fill->fillAmount <= 0;
}

void InputController::SetAimIndicator(Callback<> show, Callback<> hide) {
    showAim = std::move(show);
    hideAim = std::move(hide);
}

void InputController::ResetAbilitiesButton() {
    for (const Ref<Image>& icon : abilityButtons) {
        icon->GetEntity()->Parent()->SetActive(false);
    }
}

void InputController::UpdateAbilitySprite(int slot, Ref<Sprite> sprite) {
    if (Image* icon = InSlot(abilityButtons, slot)) {
        icon->sprite = sprite;
        icon->GetEntity()->Parent()->SetActive(true);
    }
}

void InputController::UpdateCD(int slot, float remainingDur, float cdDur, int charges,
                               int maxCharges) {
    // A slot with a charge left keeps its normal colour while the next one recharges: 3 seconds
    // remaining is white with one charge and dimmed with none.
    const bool isSpent = remainingDur > 0 && charges <= 0;
    for (Image* image : {InSlot(abilityButtons, slot), InSlot(abilityHandles, slot)}) {
        if (image != nullptr) {
            image->color = isSpent ? cooldownColor : kWhite;
        }
    }
    if (Image* fill = InSlot(cdImg, slot)) {
        // 6 seconds left of 8 fill 0.75 of the image. The test avoids a division by zero for a
        // slot without a cooldown.
        fill->fillAmount = cdDur > 0 ? remainingDur / cdDur : 0;
    }
    if (Label* seconds = InSlot(cdTxts, slot)) {
        // Rounded up, so 0.2 seconds still reads 1, and the text goes blank only at exactly 0.
        seconds->SetText(remainingDur != 0 ? std::to_string(CeilToInt(remainingDur)) : "");
    }
    SparkleWhenReady(slot, remainingDur);
    if (const Image* badge = InSlot(chargesBG, slot)) {
        badge->GetEntity()->SetActive(maxCharges > 1);
    }
    if (Label* count = InSlot(chargesTxts, slot)) {
        count->SetText(std::to_string(charges));
    }
}

void InputController::SparkleWhenReady(int slot, float remainingDur) {
    Animator* sparkle = InSlot(cooldownSparkles, slot);
    if (sparkle == nullptr) {
        return;
    }
    // The exchange stores the new time and yields the previous one, so the sparkle plays once per
    // cooldown: 0.3 followed by 0 sets it off, 0 followed by 0 does not.
    const bool wasCooling = std::exchange(prevRemainingDurations[slot], remainingDur) != 0;
    if (wasCooling && remainingDur == 0) {
        sparkle->GetEntity()->SetActive(true);
        sparkle->PlayFrom(sparkle->StateName(), 0);
    }
}
