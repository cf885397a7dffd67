/*
 * Writes the number of uncollected quests on the button's notification at start, hiding it at
 * zero, and loads the quest scene on a click.
 */
#include "menus/quests/quest_widgets.h"

#include "backend/viewers/user_quest_viewer.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/graphic_widgets.h"

REGISTER(ToQuestButton)

void ToQuestButton::OnStart() {
    const int count = BackendSystem::UserQuestViewer::GetUncollected();
    NotificationUiExtension::Show(notification, count > 0);
    NotificationUiExtension::SetText(notification, std::to_string(count));
}

void ToQuestButton::HandleClick() {
    // The base class handles the click first, before the scene change is requested.
    GameButton::HandleClick();
    Scenes::Load(SceneNames::QUESTS);
}
