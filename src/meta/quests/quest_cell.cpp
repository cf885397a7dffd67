/*
 * Draws one quest row and passes its clicks on. The owner sets the row through the Fill, Show and
 * Hide methods, which write straight to the widgets, so a part that is not set again keeps what it
 * showed before. The two buttons call back into their cell, which runs the actions given to
 * AddButtonListeners.
 */
#include "meta/quests/quest_cell.h"

#include <algorithm>

#include "backend/records/user_quest.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/character_art.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/null_safe.h"

REGISTER(QuestSpecialEventProgress)

void QuestSpecialEventProgress::SetText(const std::string& display) {
    if (text) {
        text->SetText(display);
    }
}

void QuestSpecialEventProgress::SetBars(int count) {
    // Bars past the count are switched off too, so a lower count corrects an earlier one: of 4
    // bars, a count of 2 lights bars 0 and 1.
    for (int i = 0; i < std::ssize(bars); ++i) {
        bars[i]->SetActive(i < count);
    }
}

namespace Quest {

REGISTER(QuestCellAssets)
REGISTER(QuestCellClaimButton)
REGISTER(QuestCellRerollButton)
REGISTER(QuestCell)

Ref<Sprite> QuestCellAssets::GetSprite(std::string_view key) const {
    const auto pair = std::ranges::find(values, key, &StringSpritePair::key);
    // A key that is not in the list is taken for a character's, and its portrait is used.
    return pair == values.end() ? CharacterArt::Portrait(key) : pair->value;
}

void QuestCellVisualGroup::Set(QuestCategory category, std::string_view key) const {
    generic->SetActive(category == QuestCategory::Generic);
    GameMode->GetEntity()->SetActive(category == QuestCategory::GameMode);
    character->GetEntity()->SetActive(category == QuestCategory::Character);
    // Both images get the picture, though at most one of them is visible.
    GameMode->sprite = character->sprite = assets->GetSprite(key);
}

void QuestCellButton::OnCreate() {
    SetKey("QuestCell");
    GameButton::OnCreate();
}

void QuestCellClaimButton::HandleClick() {
    GameButton::HandleClick();
    cell->Collect();
}

void QuestCellRerollButton::HandleClick() {
    GameButton::HandleClick();
    cell->Reroll();
}

void QuestCell::Fill(const QuestProgress& progress, std::string_view objective) {
    objectiveText->SetText(objective);
    visualGroup.Set(progress.categoryIndex, progress.key);
}

void QuestCell::ShowProgress(float points, float pointsNeeded) {
    SetProgressActive(true);
    SliderExtensions::NullSafeSetValue(progressBar, points, 0, pointsNeeded);
    // The label cuts off the fraction that the bar still shows: 2.7 of 5 fills the bar to 2.7 but
    // reads "2/5".
    progressText->SetText(Format("{0}/{1}", int(points), int(pointsNeeded)));
}

void QuestCell::HideProgress() {
    SetProgressActive(false);
}

void QuestCell::SetProgressActive(bool isActive) {
    progressBar->GetEntity()->SetActive(isActive);
    progressText->GetEntity()->SetActive(isActive);
}

void QuestCell::ShowButtons(bool isCompleted, bool isCanReroll) {
    claimButton->SetEntityActive(isCompleted);
    rerollButton->SetEntityActive(isCanReroll);
}

void QuestCell::ShowReward(int value) {
    reward.text->SetText(std::to_string(value));
    reward.obj->SetActive(true);
    reward.chest->GetEntity()->SetActive(false);
}

void QuestCell::ShowChest(const std::string& trigger, int tier) {
    // Turns off the points as ShowReward turns off the chest, so the later of the two calls
    // decides what is seen.
    reward.obj->SetActive(false);
    reward.chest->GetEntity()->SetActive(true);
    reward.chest->SetTrigger(trigger);
    reward.chestImage->sprite = ArrayExtensions::Get(reward.ChestSprites, tier);
}

void QuestCell::HideChest() {
    reward.obj->SetActive(false);
    reward.chest->GetEntity()->SetActive(false);
}

void QuestCell::ShowSpecialEventProgress(bool isShow, const std::string& text, int count) {
    questSpecialEventProgress->Show(isShow);
    // Set even when hiding, so the default arguments empty the text and switch off the bars.
    questSpecialEventProgress->SetText(text);
    questSpecialEventProgress->SetBars(count);
}

void QuestCell::ShowComplete(bool isShow) {
    complete->GetEntity()->SetActive(isShow);
    if (isShow) {
        complete->SetTrigger("Show");
    }
}

// Both callbacks have the same type, so swapped arguments would still compile. Call this before
// either button can be clicked, as Collect and Reroll run whatever is stored here.
void QuestCell::AddButtonListeners(Callback<> reroll, Callback<> collect) {
    rerollAction = std::move(reroll);
    collectAction = std::move(collect);
}

}  // namespace Quest
