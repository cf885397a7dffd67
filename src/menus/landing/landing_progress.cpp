/*
 * Shows the player's progress on the landing page and lets what the last match earned fly in. The
 * backend's totals already hold the earnings, so counters of what is still in flight are
 * subtracted from them, and each arrival lowers its counter by one and refreshes the display. The
 * figures thus climb from the old total to the new one. A counter must be set before its refresh
 * and must reach zero, through arrivals or by being cleared, or the page would go on showing too
 * little.
 */
#include <algorithm>

#include "backend/records/user_characters.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_records.h"
#include "backend/tables/rewards.h"
#include "backend/viewers/user_balance_viewer.h"
#include "backend/viewers/user_characters_viewer.h"
#include "backend/viewers/user_milestones_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/progression/increment_table.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/character_huds.h"
#include "menus/landing/landing_badges.h"
#include "menus/landing/landing_page.h"
#include "menus/landing/landing_panels.h"
#include "menus/landing/mission_reward_handler.h"
#include "menus/modes/game_mode_menu.h"
#include "menus/modes/select_game_mode_button.h"
#include "menus/popups/rank_info_popup.h"
#include "menus/season_pass/season_pass_hud.h"
#include "menus/widgets/count_badge.h"
#include "meta/rewards/scatter_ui.h"
#include "meta/shop/user_coin_text.h"

namespace Landing {

namespace {

using RewardExtensions::GetPointsNeededScaled;

/// A panel's badge stays dark until its tutorial, after that many games, has had its turn.
bool IsPastTutorial(int tutorialGames) {
    const int games = BackendSystem::UserCharactersViewer::GetTotalGamesPlayed();
    return games > tutorialGames || (games == tutorialGames && !LandingHandover::IsFromResultPage);
}

bool IsSeasonRewardWaiting(int points) {
    using Season = BackendSystem::UserSeasonViewer;
    const std::vector<BattlePassReward>& tiers = Season::seasonRewards();
    // Stops at the first tier out of reach, so the tiers must be in ascending order. With
    // thresholds 10, 20 and 30, 25 points and only the first tier collected, it returns true at
    // the second and never looks at the third.
    for (int i = 0; i < std::ssize(tiers) && points >= GetPointsNeededScaled(tiers[i]); ++i) {
        if (!Season::IsCollected(i)) {
            return true;
        }
    }
    return false;
}

bool IsMilestoneRewardWaiting(int points) {
    return std::ranges::any_of(BackendSystem::Milestones().rewards, [points](const Reward& reward) {
        // Reach is judged by the scaled threshold, but collected rewards are looked up by the
        // unscaled `pointsNeeded`, which serves as their key.
        return points >= GetPointsNeededScaled(reward) &&
               !BackendSystem::UserMilestonesViewer::IsCollected(reward.pointsNeeded);
    });
}

// With a balance of 500 and 30 coins still in flight the text reads 470. Without a coin text on
// screen there is nothing to update.
void ShowCoinsThatHaveArrived() {
    if (UserCoinText::instance) {
        UserCoinText::instance->SetValue(BackendSystem::UserBalanceViewer::GetCoinCount() -
                                         LandingHandover::CoinsEarned);
    }
}

}  // namespace

void LandingPage::PopulatePanels() {
    PopulateCharacterProgression();
    PopulateMilestoneHUD();
    PopulateSeasonPass();
    PopulateGameModePanel();
    PopulateCharacterPanel();
}

void LandingPage::PopulateCharacterProgression() {
    const UserCharacters& owned = BackendSystem::UserCharacters();
    const Character* character = owned.TryGetCharacter(owned.selected);
    // With no record for the selected character the display is left as it was.
    if (character == nullptr) {
        return;
    }
    characterProgressionHUD->SetRank(character->rank);
    characterProgressionHUD->SetPower(character->Level());
    characterProgressionHUD->SetMmr(character->mmr);
    characterProgressionHUD->SetFill(
        IncrementTableExtenstions::GetRatio(mmrToRankTable, character->rank, character->mmr, 1));
}

void LandingPage::PopulateCharacterPanel() {
    const int count = BackendSystem::UserCharactersViewer::GetCharactersCanUpgradeCount(
        expToLevelTable, costToLevelTable, BackendSystem::UserBalanceViewer::GetCoinCount());
    NotificationUiExtension::ShowCount(characterPanel->notification, count);
    // The hint is for a first upgrade: it needs one that can be afforded now, and goes for good
    // once any character has been upgraded.
    characterPanel->tutorial->SetActive(
        count > 0 && !BackendSystem::UserCharacters().GetHasUpgradedAnyCharacter());
}

void LandingPage::PopulateGameModePanel() {
    const bool hasChangedMode = UserRecordsExtensions::IsTutorialDone(
        BackendSystem::UserRecords(), GameModeScreen::GameModeMenu::TUTORIAL_KEY);
    // With a single mode there is nothing to switch to, so no hint is shown.
    gameModePanel->tutorial->SetActive(!hasChangedMode &&
                                       BackendSystem::UserGameModes().modes.size() > 1);
    UpdateGameModeAndKey();
    selectGameModeButton->InitInfo({});
    GameModeScreen::SelectGameModeButtonExtension::ShowDetails(selectGameModeButton, false);
}

void LandingPage::PopulateMilestoneHUD() {
    // Points lost in a defeat do not fly, so there is nothing to hold back for them.
    if (LandingHandover::s_milestonePointsEarned < 0 || !scatterMilestonePoints) {
        LandingHandover::s_milestonePointsEarned = 0;
    }
    if (LandingHandover::s_milestonePointsEarned > 0) {
        StartRoutine(FlyIn(scatterMilestonePoints, LandingHandover::s_milestonePointsEarned,
                           {this, &LandingPage::OnMilestonePointArrived}));
    }
    // Sets the flag without a sound, so a reward that was already waiting when the page opened
    // does not ring as points arrive.
    isMilestoneNotification = RefreshMilestone();
    milestonePanel->ShowNextReward();
    if (milestonePanel->tutorial) {
        milestonePanel->tutorial->SetActive(false);
    }
    Bind(milestonePanel->toVictoryRoadButton,
         [] { SceneManagerHelper::TryLoadScene(SceneNames::VICTORY_ROAD); });
    Bind(milestonePanel->showRankInfoButton, RankInfoPopup::Show);
}

// Draws the road as it stands without the points in flight: 120 points with 20 on their way show
// as 100, then 101 after the first arrival. The result ignores the tutorial; only the badge waits
// for it.
bool LandingPage::RefreshMilestone() {
    const int points =
        BackendSystem::UserMilestonesViewer::GetPoints() - LandingHandover::s_milestonePointsEarned;
    const bool isWaiting = IsMilestoneRewardWaiting(points);
    milestonePanel->SetPoints(points);
    // At the thresholds that the road and the table of ranks show, which the badge opens.
    milestonePanel->SetRank(
        std::max(1, IncrementTableExtenstions::GetIndexScaled(mmrToRankTable, points)));
    milestonePanel->notification->SetActive(isWaiting &&
                                            IsPastTutorial(VictoryRoadTutorial::kGamesPlayed));
    return isWaiting;
}

void LandingPage::OnMilestonePointArrived() {
    progressSound->PlaySound();
    // Lowered before the refresh, so that the point which has just landed is counted.
    --LandingHandover::s_milestonePointsEarned;
    Announce(RefreshMilestone(), isMilestoneNotification);
}

void LandingPage::PopulateSeasonPass() {
    // Without a scatter no arrival would ever lower the counter, so it is cleared and the full
    // total is shown at once.
    if (LandingHandover::s_seaonPointsEarned > 0 && !scatterSeasonPoints) {
        Log::Warning("null == scatterSeasonPoints");
        LandingHandover::s_seaonPointsEarned = 0;
    }
    if (LandingHandover::s_seaonPointsEarned > 0) {
        StartRoutine(
            FlyIn(scatterSeasonPoints, LandingHandover::s_seaonPointsEarned,
                  {this, [this] { OnSeasonPointArrived(LandingHandover::s_seaonPointsEarned); }}));
    }
    isSeasonNotification = RefreshSeasonPass();
}

bool LandingPage::RefreshSeasonPass() {
    // Two sources can be in flight together, the match and the mission reward, and both are held
    // back: 200 points with 10 and 5 on their way show as 185.
    const int points = BackendSystem::UserSeasonViewer::GetCurrentUserSeasonPoints() -
                       LandingHandover::s_seaonPointsEarned - s_gameModeProgressionSeasonPoints;
    const bool isWaiting = IsSeasonRewardWaiting(points);
    // The season panel may be absent; whether a reward waits is still worked out for the sound.
    if (const Ref<SeasonPanel> panel = SeasonPanel::Instance) {
        panel->notification->SetActive(isWaiting &&
                                       IsPastTutorial(BattlePassTutorial::kGamesPlayed));
        panel->seasonPassHUD->Fill(points);
    }
    return isWaiting;
}

// `inFlight` is the counter of the source that the point came from, so two flights at once do not
// use up each other's points. Both counters are static, so the reference stays valid.
void LandingPage::OnSeasonPointArrived(int& inFlight) {
    progressSound->PlaySound();
    --inFlight;
    Announce(RefreshSeasonPass(), isSeasonNotification);
}

// Rings once, at the arrival that first brings a reward within reach. The flag then stays set
// until the panel is populated again.
void LandingPage::Announce(bool isWaiting, bool& isAnnounced) {
    if (isWaiting && !isAnnounced) {
        isAnnounced = true;
        notificationSound->PlaySound();
    }
}

void LandingPage::GrantMissionReward() {
    // Set before the icons spawn, since each arrival takes one off and the refresh subtracts the
    // rest. The viewer's total is expected to include the reward already.
    s_gameModeProgressionSeasonPoints = GameModeProgressionRewardHandler::SEASONPOINTSREWARD;
    scatterGameModeProgressionReward->Spawn(
        s_gameModeProgressionSeasonPoints,
        {this, [this] { OnSeasonPointArrived(s_gameModeProgressionSeasonPoints); }});
}

/// A new player names themselves first, and then sees what the match has earned arrive. The wait
/// for the layout is there because each icon takes its goal's position as it sets out.
Routine LandingPage::FlyIn(Ref<ScatterUI> scatter, int count, Callback<> onArrival) {
    co_await Until([] { return !SceneFacade::isAskingForName; });
    co_await NextFrame();
    co_await NextFrame();
    scatter->Spawn(count, onArrival);
}

Routine LandingPage::FlyInCoins() {
    if (LandingHandover::CoinsEarned <= 0) {
        co_return;
    }
    // Puts the text back to the balance before the match, so that the coins have something to add
    // to.
    ShowCoinsThatHaveArrived();
    co_await NextFrame();
    const Callback<> onArrival{this, [this] {
                                   // The count drops first, so the text that follows includes this
                                   // coin.
                                   --LandingHandover::CoinsEarned;
                                   progressSound->PlaySound();
                                   ShowCoinsThatHaveArrived();
                               }};
    // `FlyIn` takes the count by value when called, so later arrivals do not change how many coins
    // are spawned. The routine ends when they have been spawned, not when the last has landed.
    co_await FlyIn(scatterCoins, LandingHandover::CoinsEarned, onArrival);
}

}  // namespace Landing
