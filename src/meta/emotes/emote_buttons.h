#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "foundation/objects/factory.h"
#include "foundation/widgets/game_button.h"
#include "meta/emotes/emote_display.h"

class Button;
class Label;
class NotificationUI;

/// An emote to tap on the emote panel.
class EmoteSelectButton : public EmoteObject {
public:
    Ref<Button> button;
    FIELDS(button)

    /// Gets the button's index.
    Callback<int> OnClickEvent;

    virtual void SetIndex(int newIndex) { index = newIndex; }
    /// Dims it while it is off. Show the emote first.
    void SetInteractable(bool isInteractable);

private:
    void OnCreate() override;

    int index = 0;
};

/// A slot of the loadout.
class EmoteSlotButton : public EmoteSelectButton {
public:
    Ref<NotificationUI> notification;
    Ref<Label> text;
    Ref<Entity> lockObj;
    FIELDS_WITH_BASE(EmoteSelectButton, notification, text, lockObj)

    void SetText(std::string_view caption);
    void SetLocked(bool isLocked);
    void SetNotificationVisible(bool isVisible);
};

class EmoteSelectButtonFactory : public Factory<EmoteSelectButton> {};

class EmotePanelCloseButton : public GameButton {
public:
    static constexpr const char* KEY = "Close Emote Panel";

    EmotePanelCloseButton() { GameButton::SetKey(KEY); }
};

/// Makes its object a button that opens the emote panel.
class EmoteMenuButton : public Component {
private:
    void OnStart() override;
};
