/*
 * Builds the panel's emote lists and slot rows and edits the loadout through them. The selected
 * slot, held as type and selectedSlotIndex, links the two: tapping a slot sets it through
 * ShowSlot, and tapping an emote writes that emote into it. Edits go straight into the loadout in
 * memory, and closing the panel saves them. The selectable emotes must be listed before the locked
 * ones, which are whatever remains.
 */
#include "meta/emotes/emote_panel.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "backend/loading/retry_or_restart.h"
#include "backend/records/user_emotes.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/ui/rect.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/helpers/string_extensions.h"
#include "meta/emotes/emote_buttons.h"

REGISTER(EmotePanel)

namespace {

UserEmoteLoadout& Loadout() {
    return BackendSystem::userEmotes().loadout;
}

// Both kinds come back as a copied list, so callers can treat them alike. Changes have to go
// through Loadout(), and a list fetched earlier does not show them.
std::vector<std::string> SlotValues(SelectedSlotType row) {
    if (row == SelectedSlotType::Active) {
        return Loadout().activeSlots;
    }
    const std::array<std::string, 4> values = Loadout().autoSlots.AsArray();
    return {values.begin(), values.end()};
}

bool IsLocked(std::string_view value) {
    return StringExtensions::IsSameKeyWhiteSpace(value, UserEmoteLoadout::LOCKED_KEY);
}

// With four values of which three are locked this gives 1, which ShowSlot also uses as the index
// of the next price.
std::size_t OpenSlotCount(const std::vector<std::string>& values) {
    return values.size() - std::ranges::count_if(values, IsLocked);
}

std::vector<Ref<EmoteSelectButton>> BuildButtons(EmoteSelectButtonFactory& factory,
                                                 const std::vector<Emote>& emotes) {
    auto buttons = factory.Rebuild(static_cast<int>(emotes.size()));
    for (int i = 0; i < std::ssize(buttons); ++i) {
        // The index is the emote's position in the given list, which lets SelectEmote look a tap
        // up in selectables.
        buttons[i]->SetIndex(i);
        buttons[i]->ReplaceEmoteObj(emotes[i].template_);
    }
    return buttons;
}

}  // namespace

void EmotePanel::Show() {
    SceneManagerHelper::TryLoadSceneAdditive(SCENE_NAME);
}

void EmotePanel::OnEnable() {
    GameButton::AddAction(EmotePanelCloseButton::KEY, {this, [this](int) { SaveAndClose(); }});
}

void EmotePanel::OnDisable() {
    // The action is filed under a shared key rather than on the button itself, so it is taken back
    // when the panel goes.
    GameButton::RemoveAction(EmotePanelCloseButton::KEY);
}

void EmotePanel::OnStart() {
    for (const Ref<Entity>& developerButton : {cheatButton, unlockAllButton}) {
        if (developerButton) {
            developerButton->Destroy();
        }
    }
    unlockSlotPage->Hide();
    // After a purchase the rows are read again for locks and badges. Showing the same slot once
    // more then replaces the offer with the emote list if the slot is open.
    unlockSlotPage->onUnlock.Add(this, [this] {
        FillRows();
        ShowSlot(selectedSlotIndex, type);
    });
    ListSelectables();
    ListLocked();
    FillRows();
    StartRoutine(SelectFirstSlot());
}

Routine EmotePanel::SelectFirstSlot() {
    // The cursor goes by where the slots have been laid out.
    co_await NextFrame();
    // Opens on the first active slot, which also sets the selection and decides which page shows.
    ShowActiveSelectables(0);
}

void EmotePanel::ListSelectables() {
    const std::vector<Emote>& emotes = emoteSets->value.emotes;
    // Generic emotes come first, then owned ones. The buttons are built in the same order, and
    // GreyOutTakenEmotes relies on the two lists matching by index.
    std::ranges::copy_if(emotes, std::back_inserter(selectables), &Emote::isGeneric);
    std::ranges::copy_if(emotes, std::back_inserter(selectables), [](const Emote& emote) {
        return std::ranges::count(BackendSystem::userEmotes().own, emote.key) > 0;
    });
    selectableButtons = BuildButtons(*ownedFactory, selectables);
    for (const Ref<EmoteSelectButton>& button : selectableButtons) {
        button->OnClickEvent = {this, &EmotePanel::SelectEmote};
    }
}

void EmotePanel::ListLocked() {
    std::vector<Emote> locked = emoteSets->value.emotes;
    // If selectables were still empty, nothing would be erased and all emotes would be listed as
    // locked.
    std::erase_if(locked, [this](const Emote& emote) {
        return std::ranges::any_of(selectables, [&](const Emote& selectable) {
            return StringExtensions::IsSameKeyWhiteSpace(selectable.key, emote.key);
        });
    });
    for (const Ref<EmoteSelectButton>& button : BuildButtons(*lockedFactory, locked)) {
        // BuildButtons has already placed the emote, which dimming needs.
        button->SetInteractable(false);
    }
}

void EmotePanel::FillRows() {
    FillRow(SelectedSlotType::Active);
    FillRow(SelectedSlotType::Auto);
}

void EmotePanel::FillRow(SelectedSlotType row) {
    const bool isAuto = row == SelectedSlotType::Auto;
    const std::vector<std::string> values = SlotValues(row);
    for (int i = 0; i < std::ssize(SlotButtons(row)); ++i) {
        EmoteSlotButton& slot = *SlotButtons(row)[i];
        slot.SetText(isAuto ? autoSlotStrings.at(i) : Format("Slots {0}", i));
        slot.SetIndex(i);
        slot.OnClickEvent = {
            this, isAuto ? &EmotePanel::ShowAutoSelectables : &EmotePanel::ShowActiveSelectables};
        // The first slot of a kind is free, which the badges point out.
        slot.SetNotificationVisible(isAuto && OpenSlotCount(values) == 0);
        // The row needs a value for each of its buttons, as a shorter list makes this throw. The
        // lookup below can then index without a check.
        slot.SetLocked(IsLocked(values.at(i)));
        // A name without a template, such as the locked mark, leaves the slot's present emote
        // object alone.
        if (const Ref<Entity> emote = emoteSets->FindTemplate(values[i])) {
            slot.ReplaceEmoteObj(emote);
        }
    }
}

void EmotePanel::ShowSlot(int index, SelectedSlotType slotType) {
    type = slotType;
    selectedSlotIndex = index;
    Vec3 position = cursor->Position();
    // Only x is taken from the slot, so the cursor slides sideways and keeps its own height and
    // depth for both rows.
    position.x = SlotButtons(type).at(index)->Position().x;
    cursor->SetPosition(position);

    const std::vector<std::string> values = SlotValues(type);
    if (IsLocked(values.at(index))) {
        // The price follows how many slots of this kind are open, not which one was tapped: with
        // two open, any locked slot costs the entry at index 2. There must be an entry for that
        // count.
        unlockSlotPage->Offer(type, index, prices.at(OpenSlotCount(values)));
        selectPage->Hide();
        unlockSlotPage->Show();
        return;
    }
    selectPage->Show();
    unlockSlotPage->Hide();
    GreyOutTakenEmotes();
}

void EmotePanel::GreyOutTakenEmotes() {
    for (std::size_t i = 0; i < selectables.size(); ++i) {
        const bool isOnWheel =
            std::ranges::count(Loadout().activeSlots, selectables[i].template_->name) > 0;
        // Automatic slots may repeat an emote. For an active slot, emotes already on the wheel are
        // switched off, including the one in the selected slot.
        selectableButtons[i]->SetInteractable(type == SelectedSlotType::Auto || !isOnWheel);
    }
}

void EmotePanel::SelectEmote(int emoteIndex) {
    const Ref<Entity> emote = selectables.at(emoteIndex).template_;
    if (type == SelectedSlotType::Auto) {
        // The slot stores the template's name, the same name that FindTemplate and the check for
        // taken emotes go by.
        Loadout().autoSlots.ReplaceValue(selectedSlotIndex, emote->name);
    } else {
        Loadout().activeSlots.at(selectedSlotIndex) = emote->name;
    }
    SlotButtons(type)[selectedSlotIndex]->ReplaceEmoteObj(emote);
    // Showing the same slot again renews the greying: on the wheel, the emote just placed goes off
    // and the one it replaced can be picked again.
    ShowSlot(selectedSlotIndex, type);
}

void EmotePanel::SaveAndClose() {
    // Unloading is handed over as the follow-up to the save instead of being called here, so the
    // panel stays open while the save is pending.
    RetryOrRestart(BackendSystem::ChangeEmoteLoadOut, "Unable to save emote Loadout",
                   {this, [] { SceneManagerHelper::TryUnloadSceneAsync(SCENE_NAME); }});
}

const std::vector<Ref<EmoteSlotButton>>& EmotePanel::SlotButtons(SelectedSlotType row) const {
    return row == SelectedSlotType::Auto ? autoSlotButtons : activeSlotButtons;
}
