/*
 * Fills the parts of the landing page from what the page hands over and from the backend's reward
 * list. The panels keep no progress of their own: each call sets the widgets afresh, so it can be
 * repeated whenever the data changes. On the milestone panel the bar and the picture move
 * separately, the bar with points reached and the picture with rewards collected.
 */
#include "menus/landing/landing_panels.h"

#include <algorithm>

#include "arena/hud/overlays.h"
#include "backend/social/match_viewer.h"
#include "backend/split_tests/split_test.h"
#include "backend/split_tests/temp_ab_test_manager.h"
#include "backend/tables/rewards.h"
#include "backend/viewers/user_milestones_viewer.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/game_mode_keys.h"
#include "foundation/values/sprite_array.h"
#include "foundation/widgets/graphic_widgets.h"
#include "foundation/widgets/posable_character.h"
#include "menus/season_pass/season_pass_hud.h"
#include "menus/victory_road/milestone_reward_icons.h"

namespace Landing {

REGISTER(SeasonPanel)
REGISTER(MilestonePanel)
REGISTER(CharacterPanel)
REGISTER(GameModePanel)
REGISTER(PartyMemberPanel)

void MilestonePanel::SetRank(int rank) {
    rankIcon->sprite = rankIconSprites->GetClamped(rank);
    rankText->SetText(std::to_string(rank));
}

// Walks the rewards up to the first that the points do not reach, so the list has to be in
// ascending order. With thresholds 10 and 30, 15 points stop at 30 while `previous` is 10, and the
// bar stands at 5 / 20 = 0.25.
void MilestonePanel::SetPoints(int points) {
    int previous = 0;
    int next = 0;
    for (const Reward& reward : BackendSystem::Milestones().rewards) {
        next = RewardExtensions::GetPointsNeededScaled(reward);
        if (points < next) {
            break;
        }
        previous = next;
    }
    pointText->SetText(std::to_string(points));
    // Beyond the last reward, or with no rewards at all, `next` equals `previous`: the bar is full
    // and nothing is divided by zero.
    progress->SetValue(next == previous ? 1 : float(points - previous) / float(next - previous));
}

void MilestonePanel::ShowNextReward() {
    const std::vector<Reward>& road = BackendSystem::Milestones().rewards;
    const auto next = std::ranges::find_if_not(
        road, BackendSystem::UserMilestonesViewer::IsCollected, &Reward::pointsNeeded);
    rewardImage->sprite = nullptr;
    if (next != road.end()) {
        // Whoever began with Battle Royale unlocks Orb Rush in its place.
        using namespace GameModeKeys;
        // A copy, so that the swap below does not reach the shared reward list.
        Reward reward = *next;
        if (reward.value == BATTLE_ROYALE &&
            SplitTest::GetValue(SplitTest::FIRST_GAME_MODE, ORB_RUSH) == BATTLE_ROYALE) {
            reward.value = ORB_RUSH;
        }
        rewardImage->sprite = milestoneRewardIcons->GetSprite(reward);
    }
    // Without a sprite, as when all rewards are collected, the image is hidden instead of drawn
    // blank.
    rewardImage->GetEntity()->SetActive(bool(rewardImage->sprite));
}

// Draws one of three cases: an empty place, a player who is invited but not yet in the party, and
// one who has joined. Kick belongs to the joined and cancel to the invited, and both are for the
// host alone.
void PartyMemberPanel::Show(const MatchPlayer* member, bool isHost) {
    const bool isTaken = member != nullptr;
    const bool hasJoined = isTaken && member->isInParty;
    const bool isAwaited = isTaken && !hasJoined;

    hud->GetEntity()->SetActive(isTaken);
    for (const Ref<Entity>& part :
         {posable->GetEntity(), readyElement, shadow, render, Ref<Entity>(hud->detailGroup)}) {
        part->SetActive(hasJoined);
    }
    // Until its hero is known the place shows none, rather than that of whoever stood there.
    if (hasJoined && member->characterKey.empty()) {
        posable->GetEntity()->SetActive(false);
    }
    kickButton->GetEntity()->SetActive(hasJoined && isHost);
    cancelButton->GetEntity()->SetActive(isAwaited && isHost);
    loading->SetActive(isAwaited && isHost);
    inviteButton->GetEntity()->SetActive(!isTaken && !TempABTestManager::IsSinglePlayerOnly());
    leaderIcon->SetActive(isTaken &&
                          BackendSystem::MatchViewer::IsPlayerMatchCreator(member->gamer_id));
    UI_States_Extensions::SetState(readyStates, isTaken && member->isReady ? kReady : kNotReady);
    // The texts of an empty place may stay stale, since the whole `hud` was switched off above.
    if (!isTaken) {
        return;
    }

    const std::string& name = member->profile_displayName;
    hud->player->SetText(hasJoined ? name : "Waiting for " + name + "...");
    hud->power->SetText(std::to_string(member->power));
    hud->mmr->SetText(std::to_string(member->mmr));
    posable->Change(member->characterKey);
}

}  // namespace Landing
