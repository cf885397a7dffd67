#pragma once

// Operations on scene objects and widgets that content may leave unset, or that may be gone by the
// time a callback arrives. Each acts only when its target exists.

#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

class Animator;
class EventSystem;
class ParticleSystem;
class SfxSO;
class SpriteRenderer;

namespace objectExtensions {
/// True only for a reference that was never set.
bool IsNull(const AnyRef& object, int level = 0);
/// True for a destroyed object as well.
bool IsEngineObjectNull(const AnyRef& object, int level = 0);
bool IsEngineObjectNotNull(const AnyRef& object, int level = 0);
}  // namespace objectExtensions

namespace TextLabelExtensions {
/// Warns of a missing label.
void NullSafeSetText(Ref<Label> label, std::string_view text);
/// Is silent about a missing label: for labels that a layout may well leave out.
void NullSafeSetText(Ref<Label> label, std::reference_wrapper<const std::string> text);
std::string NullSafeGetText(Ref<Label> label);
void NullSafeSetColor(Ref<Label> label, Color color);

/// A text variable would suit both forms; pass `std::cref(text)` for the silent one.
inline void NullSafeSetText(Ref<Label> label, const std::same_as<std::string> auto& text) {
    NullSafeSetText(label, std::string_view(text));
}
}  // namespace TextLabelExtensions

namespace InputFieldExtensions {
std::string NullSafeGetText(Ref<InputField> field);
void NullSafeSetText(Ref<InputField> field, std::string_view text);
}  // namespace InputFieldExtensions

/// These warn of a missing target.
namespace EntityHelper {
void NullSafeSetActive(Ref<Entity> entity, bool isActive);
std::string NullSafeGetName(Ref<Entity> entity);
void NullSafeSetText(Ref<Label> text, std::string_view display);
}  // namespace EntityHelper

/// These warn of a missing target.
namespace ComponentExtensions {
void NullSafeEntitySetActive(Ref<Component> component, bool isActive);
void NullSafeDestroyEntity(Ref<Component> component);
}  // namespace ComponentExtensions

namespace BehaviourExtensions {
void SetEnabled(Ref<Component> component, bool isEnabled);
}

namespace GraphicExtensions {
template <class T, class Getter, class U = std::invoke_result_t<Getter, T&>>
U GetProperty(const Ref<T>& graphic, Getter getter) {
    return graphic ? getter(*graphic) : U{};
}
Ref<Sprite> GetSprite_(Ref<Image> image);
/// Clear for a missing graphic.
Color GetColor_(Ref<Graphic> graphic);
void SetColor(Ref<Graphic> graphic, Color color);
}  // namespace GraphicExtensions

namespace ImageExtensions {
void SetSprite(Ref<Image> image, Ref<Sprite> sprite);
void SetOverrideSprite(Ref<Image> image, Ref<Sprite> sprite);
}  // namespace ImageExtensions

namespace SliderExtensions {
void NullSafeSetValue(Ref<Slider> slider, float value, float min = 0, float max = 1);
float GetValue(Ref<Slider> slider);
}  // namespace SliderExtensions

namespace ButtonExtenstions {
void NullSafeOnClickAddListener(Ref<Button> button, Callback<> call);
/// The form whose listener can be removed on its own.
template <class T, class Class>
void NullSafeOnClickAddListener(Ref<Button> button, T* object, void (Class::*method)()) {
    if (button) {
        button->OnClick.Add(object, method);
    }
}
template <class T, class Class>
void NullSafeOnClickRemoveListener(Ref<Button> button, T* object, void (Class::*method)()) {
    if (button) {
        button->OnClick.Remove(object, method);
    }
}
/// Leaves the authored calls.
void NullSafeOnClickRemoveAllListener(Ref<Button> button);
}  // namespace ButtonExtenstions

namespace Togglextensions {
void AddListener(Ref<Toggle> toggle, Callback<bool> call);
void RemoveAllListeners(Ref<Toggle> toggle);
void SetIsOnWithoutNotify_(Ref<Toggle> toggle, bool isOn);
}  // namespace Togglextensions

namespace SelectableExtensions {
void NullSafeSetInteractable(Ref<Selectable> control, bool isInteractable);
}

namespace CanvasGroupExtensions {
/// Sets "interactable" and "blocks raycasts" together.
void NullSafeSetClickable(Ref<CanvasGroup> group, bool isClickable);
void NullSafeSetInteratable(Ref<CanvasGroup> group, bool isInteractable);
void NullSafeSetAlpha(Ref<CanvasGroup> group, float alpha);
}  // namespace CanvasGroupExtensions

namespace AnimatorExtensions {
void NullSafeSetTrigger(Ref<Animator> animator, std::string_view name);
void SetInteger_(Ref<Animator> animator, std::string_view name, int value);
}  // namespace AnimatorExtensions

namespace ParticleSystemExtensions {
void NullSafePlay(Ref<ParticleSystem> effect);
}

namespace SpriteRendererExtensions {
void NullSafeSetSprite(Ref<SpriteRenderer> renderer, Ref<Sprite> sprite);
}

namespace SfxSOExtension {
void PlaySound_(Ref<SfxSO> sfx);
}

namespace EventSystemHelper {
Ref<EventSystem> eventSystem();
/// While off, no UI element receives input.
void SetCurrentEnable(bool isEnable);
}  // namespace EventSystemHelper

namespace ButtonColorChanger {
/// Tints every active graphic on and below `parent` at once, leaving its alpha.
void Change(Ref<Entity> parent, Color color);
}  // namespace ButtonColorChanger

namespace MenuButton {
/// Also dims everything below `parent` while the button is off. The button must exist.
void SetInteractable(bool isInteractable, Ref<Button> button, Ref<Entity> parent);
}  // namespace MenuButton
