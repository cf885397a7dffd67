#include "menus/quests/quest_widgets.h"

#include "backend/viewers/user_quest_viewer.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/graphic_widgets.h"

REGISTER(ToQuestButton)
REGISTER(QuestSpecialEventProgress)

void ToQuestButton::OnStart() {
    const int count = BackendSystem::UserQuestViewer::GetUncollected();
    NotificationUiExtension::Show(notification, count > 0);
    NotificationUiExtension::SetText(notification, std::to_string(count));
}

void ToQuestButton::HandleClick() {
    GameButton::HandleClick();
    Scenes::Load("Quests");
}

void QuestSpecialEventProgress::SetText(const std::string& display) {
    if (text) {
        text->SetText(display);
    }
}

void QuestSpecialEventProgress::SetBars(int count) {
    for (int i = 0; i < std::ssize(bars); ++i) {
        bars[i]->SetActive(i < count);
    }
}
