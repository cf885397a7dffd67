/*
 * Shows one character model at a time below a holder entity and lets a menu animate, layer and
 * turn it. Change looks the key up among the models in the content, clears the holder and creates
 * the new model, which the trigger and layer calls then work on. With no model loaded, those calls
 * do nothing beyond a possible warning. The spinner turns its own target from the drags of the
 * button beside it.
 */
#include "foundation/widgets/posable_character.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"
#include "foundation/helpers/character_art.h"
#include "foundation/helpers/layer_mask_extensions.h"
#include "foundation/widgets/pointer_widgets.h"

REGISTER(PosableCharacter, &PosableCharacter::Change, &PosableCharacter::AnimationTrigger)
REGISTER(MenuCharacterSpinner)

namespace {

/// The name may come from stored data or from another player, so it only ever selects among the
/// models that there are.
Ref<Entity> FindModel(const std::string& name) {
    const std::string file = CharacterArt::FileName(name);
    for (const std::string& known : Content::List("models/characters")) {
        if (known == "models/characters/" + file) {
            // The requested text serves for the comparison alone. The name in the template comes
            // from the model's own file.
            const std::string& named = Content::File(known).Require("name").Text();
            return Content::Template("characters/forms/posable",
                                     "{name: '" + named + "', skin: " + file + "}");
        }
    }
    throw ContentError(Format("There is no posable character '{0}'", name));
}

void Turn(Entity& object, float degrees) {
    // Multiplying on the right turns the object about its own up axis, even when it is tilted.
    object.SetLocalRotation(object.LocalRotation() * AngleAxis(degrees, kUp));
}

}  // namespace

void PosableCharacter::Change(const std::string& characterName) {
    if (characterName.empty() || characterName == curr) {
        return;
    }
    // Remembered before the lookup, so repeating an unknown key returns early and does not warn
    // again.
    curr = characterName;
    LoadedInstance = nullptr;
    // Clears every child of the holder, including any that Change did not create.
    for (const Ref<Entity>& child : entity->Children()) {
        child->Destroy();
    }

    try {
        LoadedInstance = Instantiate(FindModel(characterName), entity);
        // The model sits exactly on the holder, without a rotation of its own.
        LoadedInstance->SetLocalPosition(Vec3(0));
        LoadedInstance->SetLocalRotation(Quat(1, 0, 0, 0));
    } catch (const ContentError& error) {
        Log::Warning(error.what());
    }
}

Ref<Entity> PosableCharacter::Model(const std::string& characterName) {
    try {
        return FindModel(characterName);
    } catch (const ContentError&) {
        return nullptr;
    }
}

void PosableCharacter::AnimationTrigger(const std::string& key) {
    if (!LoadedInstance) {
        return;
    }
    if (const Ref<Animator> animator = LoadedInstance->GetInChildren<Animator>()) {
        animator->SetTrigger(key);
    }
}

void PosableCharacter::SetLayer(LayerMask layerMask) {
    if (!LoadedInstance) {
        Log::Warning("There is no model to put on a layer");
        return;
    }
    // Entities without a Drawable keep their layer. A model created later needs this call again.
    for (const Ref<Drawable>& renderer : LoadedInstance->GetAllInChildren<Drawable>()) {
        renderer->GetEntity()->layer = LayerMaskExtensions::GetFirstActiveLayer(layerMask);
    }
}

void PosableCharacter::AddRotation(float rotY) {
    // Turns the holder rather than the model, so the angle outlasts a Change.
    Turn(*entity, rotY);
}

void MenuCharacterSpinner::OnStart() {
    const Ref<DraggableButton> button = Get<DraggableButton>();
    if (!button) {
        Log::Warning("null == B");
        return;
    }
    button->OnDragged.Add(this, &MenuCharacterSpinner::Spin);
}

void MenuCharacterSpinner::Spin(Vec2 delta) {
    if (!target) {
        Log::Info("null == target");
        return;
    }
    // Dragging 90 pixels to the left, a delta of -90, turns the target by +90 degrees.
    Turn(*target, -delta.x);
}
