/*
 * Pairs the panel's buttons with the settings' environments by index and keeps the button of the
 * current choice disabled. A press stores the new index in the settings, reloads the backend
 * object, clears the gamer and network values and then loads the login page.
 */
#include "devtools/cheats/backend_ui.h"

#include "backend/backend_system.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/scene_names.h"

REGISTER(BackendSettings)
REGISTER(BackendUi)

void BackendUi::OnStart() {
    // The entity lasts until the end of the frame, so the set-up below still runs on it.
    entity->Destroy();
    panel->SetActive(false);
    selected = settings->selected;
    buttons = backendButtonParent->GetAllInChildren<Button>(Inactive::Include);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const Ref<Button>& button = buttons[i];
        // With 5 buttons and 3 environments, buttons 3 and 4 are disabled and get no handler, so
        // `Switch` never receives an index past the environments.
        if (i >= std::ssize(settings->environments)) {
            button->interactable = false;
            continue;
        }
        if (const Ref<Label> label = button->GetEntity()->GetInChildren<Label>(Inactive::Include)) {
            label->SetText(settings->environments[i].name);
        }
        button->interactable = i != selected;
        button->OnClick.Add(this, [this, i] { Switch(i); });
    }
}

void BackendUi::Switch(int index) {
    // The stored selection can lie outside the buttons, so it is checked before it is used as an
    // index.
    if (selected >= 0 && selected < std::ssize(buttons)) {
        buttons[selected]->interactable = true;
    }
    buttons[index]->interactable = false;
    settings->selected = index;
    selected = index;
    panel->SetActive(false);
    BackendSystem::ReloadBackendObject();
    BackendSystem::ClearGamerAndNetworkValues();
    Scenes::Load(SceneNames::LOGIN_PAGE);
}
