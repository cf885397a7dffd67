#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class Label;

/// The backend knows the two kinds of slot by these names.
enum class SelectedSlotType { Active, Auto };

/// One of the two pages that take turns below the slots of the emote panel.
class EmotePage : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    FIELDS(canvasGroup)

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool isShown);
};

/// The list of emotes to put into an open slot.
class EmoteSelectPage : public EmotePage {};

/// Sells a locked slot for gems.
class EmoteUnlockSlotPage : public EmotePage {
public:
    /// Its text is the format for the price.
    Ref<Label> text;
    Ref<Button> unlockButton;
    FIELDS_WITH_BASE(EmotePage, text, unlockButton)

    Event<> onUnlock;

    void Offer(SelectedSlotType slotType, int slotIndex, int gems);

private:
    void OnCreate() override;
    void Unlock();

    SelectedSlotType type = SelectedSlotType::Active;
    int index = 0;
    int price = 0;
};
