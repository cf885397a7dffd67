/*
 * Builds the rows of the welcome challenges and, for the chosen one, its goal, its rewards and the
 * claim button. Refresh reads the module, rebuilds the rows and ends in ShowDetails; a click on a
 * row sets currentType and currentStage and calls ShowDetails alone. Claim hands the stage to the
 * module and comes back to Refresh when the answer arrives. A timer compares the module's day with
 * the one that Refresh stored, and rebuilds the list when they differ.
 */
#include "menus/events/welcome_challenges_ui.h"

#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/array_extensions.h"
#include "menus/events/events_scene.h"

namespace WelcomeChallenge {

REGISTER(WCObjectiveUI)
REGISTER(WCRewardUI)
REGISTER(WelcomeChallengesUI)

void WCObjectiveUI::SetObjective(int rowIndex, const std::string& objectiveText, int progression,
                                 bool isClaimable) {
    index->SetText(std::to_string(rowIndex) + ".");
    objective->SetText(objectiveText);
    // Marks fill from the left: a progression of 2 switches on marks 0 and 1 and switches off the
    // rest, so a row can also go back to fewer marks.
    for (int mark = 0; mark < std::ssize(progressMarks); ++mark) {
        progressMarks[mark]->SetActive(mark < progression);
    }
    GetEntity()->SetActive(true);
    tick->SetActive(isClaimable);
    cleared->SetActive(progression == STAGE_COUNT);
}

void WCRewardUI::SetReward(const std::string& text) {
    reward->SetText(text);
}

void WelcomeChallengesUI::OnStart() {
    claimbutton->GetEntity()->SetActive(false);
    claimbutton->OnClick.Add(this, &WelcomeChallengesUI::Claim);
    Refresh();
    Refresh();
    // A timer, since it must outlast the page being hidden behind another event's.
    StartTimer(1, 1, [this] { RefreshOnNewDay(); });
}

void WelcomeChallengesUI::RefreshOnNewDay() {
    // Each day may open more categories, so the list follows midnight without leaving the screen.
    if (WelcomeChallengeModule::Instance()->Day() != day) {
        // Refresh stores the new day, so the next tick finds the days equal and the list is
        // rebuilt once for each change.
        Refresh();
        if (const auto group = EventsScene::EventsCellGroup::instance) {
            group->Refresh();
        }
    }
}

// Rebuilds the rows but leaves currentType and currentStage alone, so the player's choice
// survives. Whoever wants another stage shown must set it before calling.
void WelcomeChallengesUI::Refresh() {
    const auto module = WelcomeChallengeModule::Instance();
    module->RetrievePoints();
    day = module->Day();
    challengeSummaries = module->GetChallengeAndStage();

    objectiveTemplate->GetEntity()->SetActive(false);
    for (const Ref<Entity>& child : objectiveContainer->Children()) {
        // The template may sit in the container beside its copies and must survive, since the new
        // rows are made from it.
        if (child != objectiveTemplate->GetEntity()) {
            // Hidden before it is destroyed, so an old row cannot show beside the new ones even if
            // the destruction takes effect later.
            child->SetActive(false);
            child->Destroy();
        }
    }
    // ShowDetails walks this list, so it must not keep rows that were just destroyed.
    rows.clear();
    for (int i = 0; i < std::ssize(challengeSummaries); ++i) {
        // A copy, because the click handler below keeps it by value; the next Refresh replaces
        // challengeSummaries.
        const ChallengeSummary summary = challengeSummaries[i];
        const Ref<WCObjectiveUI> row = Instantiate(objectiveTemplate, objectiveContainer);
        row->GetEntity()->name = "Objective " + std::to_string(i);
        row->type = summary.type;
        rows.push_back(row);
        row->Get<Button>()->OnClick.Add(this, [this, summary] {
            currentType = summary.type;
            currentStage = summary.stage;
            ShowDetails();
        });
        // This also switches the row on, which it needs as a copy of the template that was
        // switched off above.
        row->SetObjective(i, summary.display, summary.stage,
                          module->IsRewardCollectable(summary.type));
    }
    ShowDetails();
}

// Redraws everything that depends on the choice: the reward rows are thrown away and built again,
// the highlight moves, and with no category chosen the text is emptied and the button hidden.
void WelcomeChallengesUI::ShowDetails() {
    for (const Ref<Entity>& child : rewardContainer->Children()) {
        if (child != rewardTemplate->GetEntity()) {
            child->SetActive(false);
            child->Destroy();
        }
    }
    rewardTemplate->GetEntity()->SetActive(false);
    for (const Ref<WCObjectiveUI>& row : rows) {
        if (row && row->highlight) {
            row->highlight->SetActive(row->type == currentType);
        }
    }
    if (hint) {
        hint->SetActive(currentType == WelcomeChallengeRequirementType::None);
    }
    if (currentType == WelcomeChallengeRequirementType::None) {
        challengesDetail->SetText("");
        claimbutton->GetEntity()->SetActive(false);
        return;
    }
    const auto module = WelcomeChallengeModule::Instance();
    const WelcomeChallengeCategory* category = WelcomeChallengeModule::GetCategory(currentType);
    if (category == nullptr) {
        return;
    }
    const WelcomeChallengeProgress& progress = module->GetProgress(currentType);
    // currentStage counts the stages collected, so it can lie one past the end. In a category of
    // five stages, 5 is clamped to index 4, and a finished challenge still shows its last goal.
    const WelcomeChallengeStage stage = ArrayExtensions::GetClamped(category->stages, currentStage);
    challengesDetail->SetFormatted(category->GetDisplay(currentStage), progress.points, stage.goal);

    // A zero amount or an empty skin name adds no row, so a stage with 10 gems, no shards and no
    // skin shows a single reward.
    if (stage.gems != 0) {
        AddReward(std::to_string(stage.gems), gemIcon);
    }
    if (stage.shards != 0) {
        AddReward(std::to_string(stage.shards), shardIcon);
    }
    if (!stage.skin.empty()) {
        // The skin is matched by name, and one without an entry in skinSprites gets no row.
        for (const SkinSprite& skin : skinSprites) {
            if (skin.skinName == stage.skin) {
                AddReward(stage.skin, skin.skinSprite);
                break;
            }
        }
    }
    claimbutton->GetEntity()->SetActive(true);
    // The button stays visible but cannot be pressed until the goal is met, nor once all five
    // stages are collected.
    claimbutton->interactable =
        module->IsRewardCollectable(currentType) && currentStage < WCObjectiveUI::STAGE_COUNT;
}

void WelcomeChallengesUI::AddReward(const std::string& text, Ref<Sprite> picture) {
    const Ref<WCRewardUI> row = Instantiate(rewardTemplate, rewardContainer);
    row->SetReward(text);
    // Both the icon and the picture may be missing; the row then keeps the look of the template.
    if (row->icon && picture) {
        row->icon->sprite = picture;
    }
    row->GetEntity()->SetActive(true);
}

void WelcomeChallengesUI::Claim() {
    const auto module = WelcomeChallengeModule::Instance();
    // Asked again here, because the button's state dates from the last ShowDetails.
    if (!module->IsRewardCollectable(currentType)) {
        return;
    }
    // The stage is counted as collected at once, so a second tap finds nothing to collect.
    claimbutton->interactable = false;
    const WelcomeChallengeRequirementType type = currentType;
    module->CollectReward(
        type, {this, [this, type] {
                   currentStage = WelcomeChallengeModule::Instance()->GetProgress(type).stage;
                   Refresh();
                   if (const auto group = EventsScene::EventsCellGroup::instance) {
                       group->Refresh();
                   }
               }});
}

}  // namespace WelcomeChallenge
