/*
 * Builds one button per available sprite and stores the chosen sprite's name as the player's
 * picture. Show keeps the caller's callback in a static event and loads the scene; picking an icon
 * or going back both end in Exit, which raises that event and unloads the scene.
 */
#include "menus/popups/change_icon_screen.h"

#include <utility>

#include "backend/backend_system.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/values/sprite_array.h"

REGISTER(ChangeIconButton)
REGISTER(ChangeIconScreen)

void ChangeIconButton::Init(bool isSelected, Ref<Sprite> sprite, Callback<> action) {
    highlight->SetActive(isSelected);
    image->sprite = sprite;
    button->OnClick.Add(std::move(action));
    entity->SetActive(true);
}

void ChangeIconButton::OnDisable() {
    // Drops the action that Init added, so a button that was disabled needs Init again before it
    // responds.
    button->OnClick.Clear();
}

void ChangeIconScreen::Show(Callback<> onExit) {
    s_onExit.Add(std::move(onExit));
    Scenes::LoadAdditive(sceneName);
}

void ChangeIconScreen::OnEnable() {
    backButton->OnClick.Add(this, &ChangeIconScreen::Exit);
}

void ChangeIconScreen::OnDisable() {
    backButton->OnClick.Remove(this);
}

void ChangeIconScreen::OnStart() {
    // Whatever a designer left under the parent as a preview makes way for the real set.
    for (const Ref<Entity>& child : iconParent->Children()) {
        child->Destroy();
    }
    const std::string avatar = BackendSystem::DisplayPic();
    for (int i = 0; i < std::ssize(icons->sprites); ++i) {
        const Ref<Sprite> icon = icons->sprites[i];
        Instantiate(template_, iconParent)
            ->Init(StringExtensions::IsSameKey(icon->assetName, avatar), icon,
                   {this, [this, i] { SelectIcon(i); }});
    }
    canvasGroup->interactable = true;
}

void ChangeIconScreen::SelectIcon(int index) {
    // Blocks further picks while the backend stores this one.
    canvasGroup->interactable = false;
    // One exit serves as both callbacks of the backend call, so the screen closes whichever of
    // them runs.
    const Callback<> exit{this, &ChangeIconScreen::Exit};
    BackendSystem::SetDisplayPic(icons->sprites.at(index)->assetName, exit, exit);
}

void ChangeIconScreen::Exit() {
    // The event is emptied before it is raised, so a callback does not run again at the next exit,
    // and one added during the raise is kept.
    std::exchange(s_onExit, {}).Raise();
    Scenes::Unload(sceneName);
}
