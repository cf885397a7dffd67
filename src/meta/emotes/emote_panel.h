#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "meta/emotes/emote_pages.h"
#include "meta/emotes/emote_set.h"

class EmoteSelectButton;
class EmoteSelectButtonFactory;
class EmoteSlotButton;

/// Where the player fills the emote wheel and the slots that play by themselves. Choices go
/// straight into the cache, and closing the panel stores them.
class EmotePanel : public Component {
public:
    static constexpr const char* SCENE_NAME = "Emote";
    static constexpr std::array autoSlotStrings = {"K.O", "Defeat", "Win", "Lose"};
    /// Gems for a slot, by how many of its kind are open. The backend refuses any other price.
    static constexpr std::array prices = {0, 25, 50, 150};

    Ref<EmoteSetValues> emoteSets;
    /// Developer buttons, destroyed at the start.
    OptionalRef<Entity> cheatButton;
    OptionalRef<Entity> unlockAllButton;
    Ref<EmoteUnlockSlotPage> unlockSlotPage;
    Ref<EmoteSelectPage> selectPage;
    Ref<EmoteSelectButtonFactory> ownedFactory;
    Ref<EmoteSelectButtonFactory> lockedFactory;
    /// Marks the selected slot. It only moves sideways, so keep all slots on one line.
    Ref<Entity> cursor;
    std::vector<Ref<EmoteSlotButton>> activeSlotButtons;
    std::vector<Ref<EmoteSlotButton>> autoSlotButtons;
    FIELDS(emoteSets, cheatButton, unlockAllButton, unlockSlotPage, selectPage, ownedFactory,
           lockedFactory, cursor, activeSlotButtons, autoSlotButtons)

    /// Opens the panel over the present screen.
    static void Show();

    void ShowActiveSelectables(int index) { ShowSlot(index, SelectedSlotType::Active); }
    void ShowAutoSelectables(int index) { ShowSlot(index, SelectedSlotType::Auto); }
    /// Puts one of the selectable emotes into the selected slot.
    void SelectEmote(int emoteIndex);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine SelectFirstSlot();

    void ListSelectables();
    void ListLocked();
    void FillRows();
    void FillRow(SelectedSlotType row);
    void ShowSlot(int index, SelectedSlotType slotType);
    void GreyOutTakenEmotes();
    void SaveAndClose();
    const std::vector<Ref<EmoteSlotButton>>& SlotButtons(SelectedSlotType row) const;

    std::vector<Emote> selectables;
    std::vector<Ref<EmoteSelectButton>> selectableButtons;
    SelectedSlotType type = SelectedSlotType::Active;
    int selectedSlotIndex = 0;
};
