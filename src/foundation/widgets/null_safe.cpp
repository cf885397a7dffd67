/*
 * Wraps single operations on scene objects so that a missing target turns the call into a no-op,
 * or a getter's result into an empty, clear or zero value. The helpers differ mainly in what they
 * log: those that go through ExistsOrWarn leave a warning, while most others stay silent. The last
 * few, for the event system and the menu buttons, check nothing and need their targets to exist.
 * Look at the helper itself before relying on either behaviour.
 */
#include "foundation/widgets/null_safe.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "foundation/sound/sound_so.h"

namespace {

// The alpha here has no effect, because ButtonColorChanger::Change fades with useAlpha off.
constexpr Color kDimmed{0.5F, 0.5F, 0.5F, 1};

// Logs and tests in one step, so that callers can use it directly as their condition. The warning
// names no object, only the text passed in.
bool ExistsOrWarn(const AnyRef& target, std::string_view warning) {
    if (!target) {
        Log::Warning(warning);
    }
    return bool(target);
}

}  // namespace

// A reference to a destroyed object still counts as set, so this gives false where
// IsEngineObjectNull gives true. The second argument is ignored in all three.
bool objectExtensions::IsNull(const AnyRef& object, int) {
    return !object.IsSet();
}

bool objectExtensions::IsEngineObjectNull(const AnyRef& object, int) {
    return !object;
}

bool objectExtensions::IsEngineObjectNotNull(const AnyRef& object, int) {
    return bool(object);
}

void TextLabelExtensions::NullSafeSetText(Ref<Label> label, std::string_view text) {
    if (ExistsOrWarn(label, "null == Label")) {
        label->SetText(text);
    }
}

// The argument's type picks the overload: a literal or a string variable ends up in the warning
// form above, `std::cref(text)` in this one.
void TextLabelExtensions::NullSafeSetText(Ref<Label> label,
                                          std::reference_wrapper<const std::string> text) {
    if (label) {
        label->SetText(text.get());
    }
}

// The caller cannot tell a missing label from one whose text is empty.
std::string TextLabelExtensions::NullSafeGetText(Ref<Label> label) {
    return label ? label->Text() : "";
}

void TextLabelExtensions::NullSafeSetColor(Ref<Label> label, Color color) {
    GraphicExtensions::SetColor(label, color);
}

std::string InputFieldExtensions::NullSafeGetText(Ref<InputField> field) {
    return field ? field->Text() : "";
}

void InputFieldExtensions::NullSafeSetText(Ref<InputField> field, std::string_view text) {
    if (field) {
        field->SetText(text);
    }
}

void EntityHelper::NullSafeSetActive(Ref<Entity> entity, bool isActive) {
    if (ExistsOrWarn(entity, "null == Entity")) {
        entity->SetActive(isActive);
    }
}

std::string EntityHelper::NullSafeGetName(Ref<Entity> entity) {
    return ExistsOrWarn(entity, "null == Entity") ? entity->name : "";
}

void EntityHelper::NullSafeSetText(Ref<Label> text, std::string_view display) {
    if (ExistsOrWarn(text, "Text is null")) {
        text->SetText(display);
    }
}

void ComponentExtensions::NullSafeEntitySetActive(Ref<Component> component, bool isActive) {
    if (ExistsOrWarn(component, "null == c")) {
        // Switches the whole entity, and with it the other components there.
        // BehaviourExtensions::SetEnabled touches just the one component.
        component->GetEntity()->SetActive(isActive);
    }
}

void ComponentExtensions::NullSafeDestroyEntity(Ref<Component> component) {
    if (ExistsOrWarn(component, "null == c")) {
        // Takes the component's entity down, not merely the component.
        component->GetEntity()->Destroy();
    }
}

void BehaviourExtensions::SetEnabled(Ref<Component> component, bool isEnabled) {
    if (component) {
        component->SetEnabled(isEnabled);
    }
}

Ref<Sprite> GraphicExtensions::GetSprite_(Ref<Image> image) {
    // GetProperty gives an unset sprite when the image is missing.
    return GetProperty(image, [](const Image& it) { return it.sprite; });
}

Color GraphicExtensions::GetColor_(Ref<Graphic> graphic) {
    return graphic ? graphic->color : kClear;
}

void GraphicExtensions::SetColor(Ref<Graphic> graphic, Color color) {
    if (graphic) {
        graphic->color = color;
    }
}

void ImageExtensions::SetSprite(Ref<Image> image, Ref<Sprite> sprite) {
    if (image) {
        image->sprite = sprite;
    }
}

void ImageExtensions::SetOverrideSprite(Ref<Image> image, Ref<Sprite> sprite) {
    if (image) {
        image->overrideSprite = sprite;
    }
}

void SliderExtensions::NullSafeSetValue(Ref<Slider> slider, float value, float min, float max) {
    if (slider) {
        // The range goes in before the value, so 30 in a range of 0 to 50 is never set while the
        // slider still has an older range of 0 to 1.
        slider->SetRange(min, max);
        slider->SetValue(value);
    }
}

float SliderExtensions::GetValue(Ref<Slider> slider) {
    return slider ? slider->Value() : 0;
}

// A bare callback has no object and method to name it by, so among these helpers just
// NullSafeOnClickRemoveAllListener takes it off again.
void ButtonExtenstions::NullSafeOnClickAddListener(Ref<Button> button, Callback<> call) {
    if (button) {
        button->OnClick.Add(std::move(call));
    }
}

void ButtonExtenstions::NullSafeOnClickRemoveAllListener(Ref<Button> button) {
    if (button) {
        button->OnClick.Clear();
    }
}

void Togglextensions::AddListener(Ref<Toggle> toggle, Callback<bool> call) {
    if (toggle) {
        toggle->OnValueChanged.Add(std::move(call));
    }
}

void Togglextensions::RemoveAllListeners(Ref<Toggle> toggle) {
    if (toggle) {
        toggle->OnValueChanged.Clear();
    }
}

void Togglextensions::SetIsOnWithoutNotify_(Ref<Toggle> toggle, bool isOn) {
    if (toggle) {
        toggle->SetIsOnWithoutNotify(isOn);
    }
}

void SelectableExtensions::NullSafeSetInteractable(Ref<Selectable> control, bool isInteractable) {
    if (!control) {
        // Logged as information, not as a warning like the helpers built on ExistsOrWarn.
        Log::Info("null == selectable");
        return;
    }
    control->interactable = isInteractable;
}

void CanvasGroupExtensions::NullSafeSetClickable(Ref<CanvasGroup> group, bool isClickable) {
    if (group) {
        group->interactable = isClickable;
        group->blocksRaycasts = isClickable;
    }
}

// Leaves `blocksRaycasts` as it is. A group switched off by NullSafeSetClickable is therefore only
// half restored by passing true here.
void CanvasGroupExtensions::NullSafeSetInteratable(Ref<CanvasGroup> group, bool isInteractable) {
    if (group) {
        group->interactable = isInteractable;
    }
}

void CanvasGroupExtensions::NullSafeSetAlpha(Ref<CanvasGroup> group, float alpha) {
    if (group) {
        group->alpha = alpha;
    }
}

void AnimatorExtensions::NullSafeSetTrigger(Ref<Animator> animator, std::string_view name) {
    if (animator) {
        animator->SetTrigger(std::string(name));
    }
}

void AnimatorExtensions::SetInteger_(Ref<Animator> animator, std::string_view name, int value) {
    if (animator) {
        animator->SetInteger(name, value);
    }
}

void ParticleSystemExtensions::NullSafePlay(Ref<ParticleSystem> effect) {
    if (effect) {
        effect->Play();
    }
}

void SpriteRendererExtensions::NullSafeSetSprite(Ref<SpriteRenderer> renderer, Ref<Sprite> sprite) {
    if (renderer) {
        renderer->sprite = sprite;
    }
}

void SfxSOExtension::PlaySound_(Ref<SfxSO> sfx) {
    if (sfx) {
        sfx->PlaySound(false);
    }
}

Ref<EventSystem> EventSystemHelper::eventSystem() {
    return EventSystem::Current();
}

void EventSystemHelper::SetCurrentEnable(bool isEnable) {
    // There has to be a current event system at this point, as the reference is used unchecked.
    eventSystem()->SetEnabled(isEnable);
}

void ButtonColorChanger::Change(Ref<Entity> parent, Color color) {
    for (const Ref<Graphic>& graphic : parent->GetAllInChildren<Graphic>()) {
        // The zero duration makes the change immediate. A GraphicGroup among the results hands the
        // same fade on to the graphics in its own list.
        graphic->CrossFadeColor(color, 0, /*ignoreTimeScale=*/false, /*useAlpha=*/false);
    }
}

void MenuButton::SetInteractable(bool isInteractable, Ref<Button> button, Ref<Entity> parent) {
    button->interactable = isInteractable;
    // Switching on fades to white, which takes the place of the dimmed tint. `parent` must exist
    // as well as the button.
    ButtonColorChanger::Change(parent, isInteractable ? kWhite : kDimmed);
}
