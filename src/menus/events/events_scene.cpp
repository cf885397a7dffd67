#include "menus/events/events_scene.h"

#include <algorithm>

#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/scene_names.h"
#include "foundation/widgets/graphic_widgets.h"
#include "meta/modules/events_module.h"
#include "meta/modules/welcome_challenge_module.h"

namespace EventsScene {

REGISTER(EventsCellButton)
REGISTER(EventsCellGroup)
REGISTER(EventsPage)
REGISTER(EventsViewport)
REGISTER(EventsInfo, &EventsInfo::Close, &EventsInfo::ToggleShow)
REGISTER(EventsInfoButton)
REGISTER(EventsBackButton)

void EventsCellButton::Init(const std::string& eventKey, Ref<Sprite> picture) {
    key = eventKey;
    text->SetText(eventKey);
    if (icon && picture) {
        icon->sprite = picture;
    }
    if (selected) {
        selected->SetActive(false);
    }
    Get<Button>()->OnClick.Add(this, &EventsCellButton::Click);
    Refresh();
}

void EventsCellButton::Refresh() {
    const bool isSeen = EventsModule::Instance()->IsSeenEvent(key);
    const int count = EventsModule::GetCollectableCount(key);
    NotificationUiExtension::Show(notification, count != 0 || !isSeen);
    NotificationUiExtension::SetText(notification, isSeen ? std::to_string(count) : "!");
}

void EventsCellButton::Click() {
    EventsViewport::Instance()->Change(key);
    EventsModule::Instance()->Change(key);
    EventsInfo::Instance()->Close();
    EventsCellGroup::Instance()->Select(key);
    Refresh();
}

void EventsCellGroup::OnStart() {
    // The badges count from the player's records as they are now, not as last stored.
    WelcomeChallenge::WelcomeChallengeModule::Instance()->RetrievePoints();
    for (const Ref<Entity>& child : entity->Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    buttons.clear();
    for (const EventsSettingsEntry& entry : EventsModule::Entries()) {
        const Ref<EventsCellButton> cell = Instantiate(template_, GetEntity());
        cell->GetEntity()->name = entry.key;
        const auto found = std::ranges::find(icons, entry.key, &EventIcon::key);
        cell->Init(entry.key, found == icons.end() ? nullptr : found->sprite);
        buttons.push_back(cell);
    }
}

void EventsCellGroup::Refresh() {
    for (const Ref<EventsCellButton>& button : buttons) {
        button->Refresh();
    }
}

void EventsCellGroup::Select(const std::string& key) {
    for (const Ref<EventsCellButton>& button : buttons) {
        if (button->selected) {
            button->selected->SetActive(button->key == key);
        }
    }
}

void EventsViewport::OnCreate() {
    instance = this;
    for (const Ref<Entity>& child : entity->Children()) {
        if (const Ref<EventsPage> page = child->Get<EventsPage>()) {
            child->SetActive(false);
            eventsPages.push_back(page);
        }
    }
}

void EventsViewport::Change(const std::string& key) {
    bool isAnyShown = false;
    for (const Ref<EventsPage>& page : eventsPages) {
        const bool isShown = StringExtensions::IsSameKeyWhiteSpace(page->key, key);
        page->GetEntity()->SetActive(isShown);
        isAnyShown = isAnyShown || isShown;
    }
    if (placeholder) {
        placeholder->SetActive(!isAnyShown);
    }
}

void EventsInfo::OnCreate() {
    instance = this;
    Close();
}

void EventsInfo::Close() {
    isShow = false;
    body->SetActive(false);
}

void EventsInfo::ToggleShow() {
    isShow = !isShow;
    if (isShow) {
        text->SetText(EventsModule::Instance()->CurrentInfo());
    }
    body->SetActive(isShow);
}

void EventsInfoButton::OnStart() {
    Get<Button>()->OnClick.Add(this, [] { EventsInfo::Instance()->ToggleShow(); });
}

void EventsBackButton::OnStart() {
    Get<Button>()->OnClick.Add(this,
                               [] { SceneManagerHelper::TryLoadScene(SceneNames::LANDING_PAGE); });
}

}  // namespace EventsScene
