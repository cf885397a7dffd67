#include "devtools/pages/event_demos.h"

#include "backend/controllers/date_and_time_controller.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/scene_names.h"
#include "menus/landing/landing_page.h"
#include "menus/popups/gold_candy_madness_popup.h"
#include "meta/modules/gold_candy_madness_module.h"

REGISTER(WelcomeChallenge::WelcomeChallengeDemo)
REGISTER(GoldCandyMadness::GoldCandyMadnessDemo)
REGISTER(GoldCandyMadness::GoldCandyMadnessModuleTest)

namespace {

/// Every welcome challenge has this many stages.
constexpr int kStageCount = 5;
/// The test match pays a purse from 10 to 99 coins.
constexpr int kFewestCoins = 10;
constexpr int kMostCoins = 99;

}  // namespace

namespace WelcomeChallenge {

void WelcomeChallengeDemo::OnStart() {
    WelcomeChallengeModule::Instance()->Unlock();
    claimbutton->GetEntity()->SetActive(false);
    claimbutton->OnClick.Add(this, [this] {
        WelcomeChallengeModule::Instance()->CollectReward(
            currentType,
            {this, [this] {
                 // `Refresh` leaves `currentStage` alone, so the stage is read back here first;
                 // otherwise the details would keep showing the stage just claimed.
                 currentStage = WelcomeChallengeModule::Instance()->GetProgress(currentType).stage;
                 Refresh();
             }});
    });
    refreshButton->OnClick.Add(this, &WelcomeChallengeDemo::Refresh);
    Refresh();
}

// Rebuilds the list from newly retrieved points and keeps the selected type and stage.
void WelcomeChallengeDemo::Refresh() {
    const auto module = WelcomeChallengeModule::Instance();
    module->RetrievePoints();
    dayText->SetText(Format("Day {0}", module->Day()));
    challengeSummaries = module->GetChallengeAndStage();

    const Ref<Entity> templateObject = challengeButton->GetEntity();
    templateObject->SetActive(false);
    const Ref<Entity> list = templateObject->Parent();
    for (const Ref<Entity>& child : list->Children()) {
        // The template sits in the same list as its clones. It must be spared, or the next refresh
        // would have nothing to copy.
        if (child != templateObject) {
            child->Destroy();
        }
    }
    for (const ChallengeSummary& summary : challengeSummaries) {
        const Ref<Entity> clone = Instantiate(templateObject, list);
        // The clone is still inactive, so the search has to include inactive objects. Stages count
        // from 0: a `stage` of 2 reads "3 / 5".
        clone->GetInChildren<Label>(Inactive::Include)
            ->SetText(Format("{0} {1} / {2}", summary.display, summary.stage + 1, kStageCount));
        // The summary is captured by value, because the next refresh replaces the vector that the
        // loop's reference points into.
        clone->Get<Button>()->OnClick.Add(this, [this, summary] {
            currentType = summary.type;
            currentStage = summary.stage;
            ShowDetails();
        });
        clone->SetActive(true);
    }
    ShowDetails();
}

void WelcomeChallengeDemo::ShowDetails() {
    const WelcomeChallengeCategory* category = WelcomeChallengeModule::GetCategory(currentType);
    // The test for empty stages also keeps the clamped lookup below from running on a list without
    // a last element.
    if (category == nullptr || category->stages.empty()) {
        challengeDetailsText->SetText("");
        claimbutton->GetEntity()->SetActive(false);
        return;
    }
    const auto module = WelcomeChallengeModule::Instance();
    // Past the last stage, the goal shown stays that of the last one, as in the line above.
    const int goal = ArrayExtensions::GetClamped(category->stages, currentStage).goal;
    challengeDetailsText->SetText(Format("{0}\n{1}/{2}", category->GetDisplay(currentStage),
                                         module->GetProgress(currentType).points, goal));
    // The module decides whether the reward can be collected; the points and goal shown above play
    // no part here.
    const bool isCollectable = module->IsRewardCollectable(currentType);
    claimbutton->GetEntity()->SetActive(isCollectable);
    claimbutton->interactable = isCollectable;
}

}  // namespace WelcomeChallenge

namespace GoldCandyMadness {

void GoldCandyMadnessDemo::OnStart() {
    nextDayButton->OnClick.Add(this, [] { BackendSystem::DateAndTimeController::NextDay(); });
    nextHourButton->OnClick.Add(this, [] { BackendSystem::DateAndTimeController::NextHour(); });
    simulateButton->OnClick.Add(this, &GoldCandyMadnessDemo::Check);
    // Opens the popup without the test that `Check` makes.
    afterButton->OnClick.Add(this, [] { GoldCandyMadnessPopup::Show(); });
    // Makes the current day the registration date, whatever the module held before. This and the
    // play come before `Check`, which reads the same module.
    GoldCandyMadnessModule::Instance()->RegisterDate =
        Dates::DayOf(BackendSystem::DateAndTimeViewer::GetUtcNow());
    GoldCandyMadnessModule::Instance()->Play({}, {});
    Check();
    // Runs without delay and then every second, so a clock that has been moved shows up within
    // about a second.
    StartTimer(0, 1, [this] { ShowClocks(); });
}

void GoldCandyMadnessDemo::Check() {
    const auto module = GoldCandyMadnessModule::Instance();
    // A countdown with an hour left opens nothing; zero or less opens the popup, unless the module
    // reports day zero.
    if (module->IsNotDayZero() && module->CountDown() <= TimeSpan::zero()) {
        GoldCandyMadnessPopup::Show();
    }
}

void GoldCandyMadnessDemo::ShowClocks() {
    registerTimeText->SetText(Format(
        "RegisterTime: {0}", Dates::ToIso(GoldCandyMadnessModule::Instance()->RegisterDate)));
    clockText->SetText(
        Format("Clock: {0}", Dates::ToIso(BackendSystem::DateAndTimeViewer::GetUtcNow())));
}

void GoldCandyMadnessModuleTest::OnStart() {
    // The upper end of the range is exclusive, so one is added to let 99 come up.
    coins = Random::Range(kFewestCoins, kMostCoins + 1);
    coinsText->SetText(Format("Coins: {0}", coins));
    endButton->OnClick.Add(this, &GoldCandyMadnessModuleTest::EndGame);
}

void GoldCandyMadnessModuleTest::EndGame() {
    GoldCandyMadnessModule::GiveReward(
        coins, {this, [this] {
                    // Both handover values are set before the scene loads, so that the landing
                    // page can find them. All of this waits for the reward's callback; until then
                    // the page stays open.
                    LandingHandover::CoinsEarned = coins;
                    LandingHandover::IsForceShowGoldCandyMadnessPopup = true;
                    SceneManagerHelper::TryLoadScene(SceneNames::LANDING_PAGE);
                }});
}

}  // namespace GoldCandyMadness
