/*
 * Shows the results of a finished match and brings the player's local records in line with the
 * backend's answer in gameEndHookRespond. Init first copies the selected character's power, rating
 * and rank from before the match, and only then lets SetupScene apply the gains. The copied rating
 * keeps its old value, which lets AnimateCharacterGrowthPanel count from it to the new one. The
 * points earned are also left in LandingHandover.
 */
#include "meta/results/game_result_page.h"

#include <algorithm>

#include "analytics/game/my_game_analytics_tracker.h"
#include "arena/hud/overlays.h"
#include "arena/match/game_end_hook_respond.h"
#include "backend/controllers/user_game_mode_progression_controller.h"
#include "backend/controllers/user_milestones_controller.h"
#include "backend/controllers/user_season_controller.h"
#include "backend/records/chest_type.h"
#include "backend/records/missions.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_milestones.h"
#include "backend/records/user_records.h"
#include "backend/tables/rewards.h"
#include "backend/viewers/user_characters_viewer.h"
#include "backend/viewers/user_milestones_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "engine/content/register.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/game_globals.h"
#include "foundation/garbage_collection.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/progression/increment_table.h"
#include "foundation/shop_popup_count.h"
#include "foundation/sound/sound_manager.h"
#include "meta/results/landing_handover.h"
#include "meta/results/result_widgets.h"
#include "realtime/match/multiplayer_controller.h"

namespace TumboFray::GameResults {

REGISTER(GameResultPage, &GameResultPage::FillMMR)

namespace {

using Seasons = BackendSystem::UserSeasonViewer;

constexpr float kRankUpPause = 0.444F;

void TryTrackChestGained(const std::string& rewardType, const std::string& rewardValue,
                         const char* reason) {
    // Only "Gacha" rewards are chests, and other types are passed over. The value is turned into a
    // tier and back into a string, so that events carry the name ChestType gives to that tier.
    if (rewardType == "Gacha") {
        const std::string chestType = ChestType::GetString(ChestType::GetTier(rewardValue));
        MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(
            ChestNewGainedEvent{{.isFree = true, .reason = reason, .chest_type = chestType}});
    }
}

void TrackSeasonTier(int tier) {
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(BattlePassTierUnlockedEvent{tier});
    const BattlePassReward& reward = Seasons::seasonRewards().at(tier);
    TryTrackChestGained(reward.type, reward.value, "battle_pass_free");
    if (Seasons::IsPremiumBattlePass()) {
        TryTrackChestGained(reward.premiumType, reward.premiumValue, "battle_pass_premium");
    }
}

void TrackMilestoneTier(int tier) {
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(TrophyRoadTierUnlockedEvent{tier});
    const std::vector<Reward>& rewards = BackendSystem::Milestones().rewards;
    // Past the end of the reward list the tier event has still been sent, but no chest is looked
    // up.
    if (tier < std::ssize(rewards)) {
        TryTrackChestGained(rewards[tier].type, rewards[tier].value, "trophy_road");
    }
}

}  // namespace

bool GameResultPage::IsWin() {
    // First place wins, as would a placement of 0; from 2 on it is a defeat.
    return GameGlobals::placement < 2;
}

const char* GameResultPage::TriggerFor(bool isWin) {
    return isWin ? IS_WIN_TRIGGER_KEY : IS_NOT_WIN_TRIGGER_KEY;
}

void GameResultPage::Init() {
    placementText->SetText(IntToStringExtensions::AddOrdinal(GameGlobals::placement));
    fanfareSfx->PlayAudio(IsWin());
    MultiplayerController::Instance()->Reset();
    GameGlobals::status = UserStatus::In_Game;
    GarbageCollection::Collect();
    ShopPopupCount::Tick();

    moduleWriter.isWin = IsWin();
    okayButton->OnClick.Add(&moduleWriter, &ModuleWriter::Process);

    // The panel starts from the rating before the match, so it is read ahead of the update.
    GetValues();
    SetCharacterGrowthPanelValues();
    SetupScene();

    // The match raised the pitch with each of its phases.
    SoundManager::Instance()->ChangeBgmPitch(1);
    StartRoutine(FreezeFrames());
}

void GameResultPage::GetValues() {
    const Character& character = BackendSystem::UserCharactersViewer::GetSelected();
    power = character.Level();
    charaMmr = character.mmr;
    const int mmrRank = RankValue::CreateWithMMR(charaMmr, mmrToRankTable).CurrMmrRank;
    // Takes the higher of the stored rank and the rank that the rating alone gives. A character at
    // rank 6 whose rating has fallen back to rank 5 is still shown at 6.
    rankValue = RankValue::CreateWithRank(std::max(character.rank, mmrRank), mmrToRankTable);
}

void GameResultPage::SetCharacterGrowthPanelValues() {
    characterGrowthPanel->SetPower(power);
    ShowRating(charaMmr);
    characterGrowthPanel->SetRank(rankValue.CurrMmrRank);
    characterGrowthPanel->SetGauge(rankValue.GetRatio(charaMmr));
}

// The order matters. Both tiers are read before AddPoints can change them. ShowEarnings reads the
// milestone gain that AddPoints leaves in LandingHandover. UpdateUserRecords knows a first match
// by a played count of 0, so it comes before AdjustUserCharacter, which raises the count.
void GameResultPage::SetupScene() {
    const int seasonTierBefore = Seasons::GetTier();
    const int milestoneTierBefore = BackendSystem::GetUserMilestones().GetTier();
    AddPoints();
    UpdateUserRecords();
    ShowEarnings();
    AdjustUserCharacter();

    if (const int tier = Seasons::GetTier(); tier != seasonTierBefore) {
        TrackSeasonTier(tier);
    }
    if (const int tier = BackendSystem::GetUserMilestones().GetTier();
        tier != milestoneTierBefore) {
        TrackMilestoneTier(tier);
    }
}

// The answer gives season points as a gain but milestone points as a new total. With 120 stored
// and 150 answered, 30 are handed over and the total becomes 150; with 110 answered, 0 are handed
// over and it becomes 110. The gain has to be worked out before SetPoints replaces the old total.
void GameResultPage::AddPoints() const {
    const GameEndHookRespond& answer = *gameEndHookRespond;
    LandingHandover::s_seaonPointsEarned = answer.seasonPoints;
    // Points lost in a defeat fly nowhere, and held back they would shrink the next bar.
    LandingHandover::s_milestonePointsEarned =
        std::max(0, answer.milestonePoints - BackendSystem::UserMilestonesViewer::GetPoints());
    LandingHandover::IsFromResultPage = true;

    BackendSystem::UserMilestonesController::SetPoints(answer.milestonePoints);
    BackendSystem::UserSeasonController::AddPoints(answer.seasonPoints);
}

void GameResultPage::UpdateUserRecords() const {
    UserRecords& records = BackendSystem::UserRecords();
    // A mission that is won does not count as the first win of a mode and map.
    if (IsWin() && !processedUserGameModeProgression->value.isMission()) {
        const GameMode mode = BackendSystem::UserGameModeProgressionController::GetGameMode(
            BackendSystem::UserGameModes().selected);
        UserRecordsExtensions::SetFirstWin(records, mode, GameGlobals::mapID);
    }
    if (GameGlobals::isMultiplayer) {
        ++records.multiplayerPlayed;
    }
    // As the backend notes it, ahead of the match's count.
    const bool isFirstMatch = BackendSystem::UserGameModes().selected == GameModeKeys::ORB_RUSH &&
                              !GameGlobals::isMultiplayer &&
                              BackendSystem::UserCharactersViewer::GetTotalOrbRushGamePlayed() == 0;
    if (isFirstMatch) {
        records.firstMatchHero = BackendSystem::UserCharacters().selected;
    }
}

void GameResultPage::ShowEarnings() const {
    const GameEndHookRespond& answer = *gameEndHookRespond;
    firstWinObj->SetActive(answer.isFirstWin == 1);
    doubleCandyEventObj->SetActive(answer.isDoubleCandy);
    for (const Ref<Entity>& badge : rankUpBonusObjs) {
        badge->SetActive(answer.isRankUp);
    }
    seasonPointsText->SetText(IntToStringExtensions::AddOffsetPrefix(answer.seasonPoints));
    mmrText->SetText(IntToStringExtensions::AddOffsetPrefix(answer.mmrOffset));
    if (milestonePointsText) {
        milestonePointsText->SetText(
            IntToStringExtensions::AddOffsetPrefix(LandingHandover::s_milestonePointsEarned));
    }
}

// Applies the match to the local character and to its count for the selected mode. charaMmr is
// left alone, since the animation starts from it.
void GameResultPage::AdjustUserCharacter() const {
    Character& character = BackendSystem::GetCharacter(BackendSystem::UserCharacters().selected);
    character.mmr += gameEndHookRespond->mmrOffset;
    character.rank += gameEndHookRespond->isRankUp ? 1 : 0;
    WinningPercentage& games =
        character.GetWinningPercentage(BackendSystem::UserGameModes().selected);
    ++games.played;
    games.wins += IsWin() ? 1 : 0;
}

void GameResultPage::ShowOwnFiguresIn(const TeamResultCharacterHUD& hud) {
    // Keeps the label so that later calls of ShowRating reach it, and fills it with the rating
    // shown at this moment, so it can join while the count is under way.
    ownRating = hud.mmr;
    ShowRating(shownMmr);
    if (hud.power) {
        hud.power->SetText(std::to_string(power));
    }
}

void GameResultPage::ShowRating(int mmr) {
    shownMmr = mmr;
    characterGrowthPanel->SetMMR(mmr);
    if (ownRating) {
        ownRating->SetText(std::to_string(mmr));
    }
}

Routine GameResultPage::AnimateCharacterGrowthPanel() {
    // The rating moves one point a frame until it meets the goal exactly: from 95 with an offset
    // of 8, eight steps to 103. An offset of 0 takes no step at all.
    const int goal = charaMmr + gameEndHookRespond->mmrOffset;
    for (int animationMMR = charaMmr; animationMMR != goal;) {
        animationMMR += animationMMR < goal ? 1 : -1;
        ShowRating(animationMMR);
        characterGrowthPanel->SetGauge(rankValue.GetRatio(animationMMR));
        // A rank is full when the points within it equal its increment: one that starts at 100 and
        // takes 50 is full at 150. The test is made at each single point, so no threshold is
        // jumped over. rankValue starts from the rank already held, so winning back lost rating
        // does not play that rank up again.
        if (animationMMR - rankValue.CurrRankTotalMMR != rankValue.NextRankIncrement) {
            characterGrowthPanel->PlayMoveSound();
            co_await NextFrame();
            continue;
        }
        rankValue = RankValue::CreateWithMMR(animationMMR, mmrToRankTable);
        characterGrowthPanel->RankUp();
        characterGrowthPanel->SetRank(rankValue.CurrMmrRank);
        co_await Seconds(kRankUpPause);
    }
}

/// Keeps the long frames of the scene's load out of its entrance.
Routine GameResultPage::FreezeFrames() {
    Time::SetScale(0);
    // The wait is counted in frames while the time scale is 0. Nothing else here sets the scale
    // back, so the routine has to run to its end.
    co_await NextFrame();
    co_await NextFrame();
    Time::SetScale(1);
}

}  // namespace TumboFray::GameResults
