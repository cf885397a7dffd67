/*
 * Carries taps and display state for the emote panel's buttons: select buttons report their index,
 * slot buttons add a caption, lock and badge, and the menu button opens the panel.
 */
#include "meta/emotes/emote_buttons.h"

#include "engine/content/register.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/graphic_widgets.h"
#include "foundation/widgets/null_safe.h"
#include "meta/emotes/emote_panel.h"

REGISTER(EmoteSelectButton)
REGISTER(EmoteSlotButton)
REGISTER(EmoteSelectButtonFactory)
REGISTER(EmotePanelCloseButton)
REGISTER(EmoteMenuButton)

void EmoteSelectButton::OnCreate() {
    // Index and callback are read at the tap, so both may be set or replaced after creation.
    button->OnClick.Add(this, [this] { OnClickEvent(index); });
}

void EmoteSelectButton::SetInteractable(bool isInteractable) {
    MenuButton::SetInteractable(isInteractable, button, entity);
}

void EmoteSlotButton::SetText(std::string_view caption) {
    text->SetText(caption);
}

void EmoteSlotButton::SetLocked(bool isLocked) {
    lockObj->SetActive(isLocked);
}

void EmoteSlotButton::SetNotificationVisible(bool isVisible) {
    NotificationUiExtension::Show(notification, isVisible);
}

void EmoteMenuButton::OnStart() {
    const Ref<Button> button = Get<Button>() ? Get<Button>() : entity->Add<Button>();
    button->OnClick.Add(this, EmotePanel::Show);
}
