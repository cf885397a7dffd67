/*
 * Decides when the landing page's badges and hints appear. The events button works out its badge
 * once, at the start, while the map badge keeps checking on a timer until it has something to
 * show. The milestone icon looks once, a few frames after the start. The tutorial hints compare
 * the total of games played with a fixed number each time they are enabled.
 */
#include "menus/landing/landing_badges.h"

#include <algorithm>

#include "backend/records/user_game_modes.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "backend/viewers/user_characters_viewer.h"
#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "backend/viewers/user_game_modes_viewer.h"
#include "backend/viewers/user_milestones_viewer.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/scene_names.h"
#include "foundation/widgets/graphic_widgets.h"
#include "menus/landing/landing_page.h"
#include "menus/modes/game_mode_schedule.h"
#include "meta/modules/events_module.h"
#include "meta/modules/map_cycle_module.h"
#include "meta/modules/victory_challenge_module.h"
#include "meta/modules/welcome_challenge_module.h"

namespace Landing {

REGISTER(ToEventsButton)
REGISTER(MapCycleNotification)
REGISTER(MilestoneIconAnimator)
REGISTER(PlayButtonTutorial)
REGISTER(VictoryRoadTutorial)
REGISTER(BattlePassTutorial)

namespace {

int GamesPlayed() {
    return BackendSystem::UserCharactersViewer::GetTotalGamesPlayed();
}

// False for no mode and for a mode whose mission is still under way; otherwise the map cycle
// running now is looked up among those already seen.
bool HasNewMap(GameMode mode) {
    if (mode == GameMode::NONE ||
        BackendSystem::UserGameModeProgressionViewer::IsDoingMission(mode)) {
        return false;
    }
    const int cycle = GameModeScreen::GameModeSchedule::GetMapCycleNumber(
        BackendSystem::DateAndTimeViewer::GetUtcNow(), mode);
    return !MapCycle::MapCycleModule::Instance()->GetIsSeen(mode, cycle);
}

/// An event mode is played on weekends, whether or not the player has unlocked it.
bool HasNewEventMap(GameMode mode) {
    // The event test comes first, so HasNewMap is not asked about ordinary modes here.
    return BackendSystem::UserGameModesViewer::IsEvent(GameModeKeys::KeyOf(mode)) &&
           HasNewMap(mode);
}

}  // namespace

void ToEventsButton::OnStart() {
    Get<Button>()->OnClick.Add(this, [] { SceneManagerHelper::TryLoadScene(SceneNames::EVENTS); });

    const auto welcome = WelcomeChallenge::WelcomeChallengeModule::Instance();
    welcome->RetrievePoints();
    const bool hasVictoryReward =
        VictoryChallenge::VictoryChallengeModule::Instance()->GetIsRewardCollectable();
    // The victory challenge adds one at most: two welcome rewards and a waiting victory reward
    // make 3.
    const int count = welcome->GetCollectableCount() + (hasVictoryReward ? 1 : 0);
    const bool hasUnseen = !EventsScene::EventsModule::Instance()->IsSeenAllEvents();
    NotificationUiExtension::Show(notification, count > 0 || hasUnseen);
    // An unseen event outranks the number, so with 3 rewards waiting the badge still reads "!".
    NotificationUiExtension::SetText(notification, hasUnseen ? "!" : std::to_string(count));
}

void MapCycleNotification::OnStart() {
    StartTimer(1, 1, [this] { Check(); });
    // Checked at once as well, so the object does not keep its authored state until the first
    // tick.
    Check();
}

void MapCycleNotification::Check() {
    // Once true, isShow stays true for the life of the component: the scans are skipped and the
    // badge remains even if the map is looked at meanwhile.
    isShow = isShow ||
             std::ranges::any_of(BackendSystem::UserGameModes().modes, HasNewMap,
                                 GameModeKeys::ModeOf) ||
             (BackendSystem::DateAndTimeViewer::GetIsWeekend() &&
              std::ranges::any_of(kPlayableModes, HasNewEventMap));
    entity->SetActive(isShow);
}

Routine MilestoneIconAnimator::Attract() {
    constexpr int kFramesToSettle = 3;
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        co_await NextFrame();
    }
    // Read only after the three frames have passed, so the count is that of the moment when the
    // animation would play.
    if (BackendSystem::UserMilestonesViewer::GetUncollected() > 0) {
        Get<Animator>()->Play("Attract");
    }
}

void PlayButtonTutorial::OnEnable() {
    // An exact match: the hint is hidden at 0 games, shown at 1 and hidden again from 2. Unlike
    // the next two, it does not ask where the player came from.
    entity->SetActive(GamesPlayed() == 1);
}

void VictoryRoadTutorial::OnEnable() {
    // Needs both 2 games played and an arrival from the result page. LandingPage clears that flag
    // when it is destroyed, so a later visit by another way does not repeat the hint.
    entity->SetActive(GamesPlayed() == kGamesPlayed && LandingHandover::IsFromResultPage);
}

void BattlePassTutorial::OnEnable() {
    // The same rule at 3 games, so this hint and the victory road's cannot appear together.
    entity->SetActive(GamesPlayed() == kGamesPlayed && LandingHandover::IsFromResultPage);
}

}  // namespace Landing

namespace Page::Landing {

REGISTER(UnlockableCharacter)

void UnlockableCharacter::OnEnable() {
    // The animator is searched for below this object; without one the character just stands still
    // and a warning is logged.
    if (const Ref<Animator> animator = entity->GetInChildren<Animator>()) {
        animator->SetTrigger("Victory");
    } else {
        Log::Warning("null == anim");
    }
}

}  // namespace Page::Landing
