/*
 * Collects the bounce points of each pushed character, pays them to a team when the push settles,
 * and ends the match at the winning score. Points wait in a list per character until
 * `FinalizeScores` empties it into `AddScore`, which updates the totals, the label and the win
 * check together. Both components are reached through static references set in `OnCreate`, so the
 * manager must exist before points are added.
 */
#include "arena/modes/pinball.h"

#include <numeric>

#include "arena/match/game_state_manager.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/movement/knockback_effect.h"
#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "foundation/game_globals.h"
#include "foundation/game_room_settings.h"

REGISTER(PinballGameManager)
REGISTER(PinballScoreUI)

void PinballScores::AddScore(int teamID, float score) {
    // Indices run from 0, while the team ids of carriers and clients start at 1.
    if (!IsTeam(teamID)) {
        Log::Error(Format("Pinball Add Score Error Team Id Out of Range : {0}", teamID));
        return;
    }
    teamScores[teamID] += score;
}

float PinballScores::GetScore(int teamID) const {
    if (!IsTeam(teamID)) {
        Log::Error(Format("Pinball Get Score Error Team Id Out of Range : {0}", teamID));
        return 0;
    }
    return teamScores[teamID];
}

int PinballScores::IsScoreReached(float score) const {
    // The lower index wins if both teams qualify.
    for (int team = 0; IsTeam(team); ++team) {
        if (teamScores[team] >= score) {
            return team;
        }
    }
    return -1;
}

void PinballGameManager::OnCreate() {
    // A duplicate leaves before subscribing below, so a settled push is paid only once.
    if (instance) {
        DestroyComponent();
        return;
    }
    instance = this;
    // A push that comes to rest ends the pushed character's combo.
    KnockbackEffect::OnSettled.Add(this, [](Ref<PlayerHandler> player) { FinalizeScores(player); });
}

std::vector<float>& PinballGameManager::ComboOf(Ref<PlayerHandler> player) {
    // The entry is created on first use and kept afterwards. The returned reference holds only
    // until another character's entry is appended.
    const auto found = std::ranges::find(accumulateScores, player, &AccumulateScore::player);
    return found != accumulateScores.end()
               ? found->scores
               : accumulateScores.emplace_back(AccumulateScore{player}).scores;
}

void PinballGameManager::AccumulateScores(Ref<PlayerHandler> player, float score) {
    instance->ComboOf(player).push_back(score);
}

void PinballGameManager::FinalizeScores(Ref<PlayerHandler> player) {
    // Taking the list out leaves an empty one behind, so the next push starts a new combo.
    const std::vector<float> combo = std::exchange(instance->ComboOf(player), {});
    const float sum = std::accumulate(combo.begin(), combo.end(), 0.0F);
    // Bounces of 10, 20 and 30 pay 60 * 3 = 180; an empty combo pays 0.
    AddScore(player->OrbCarrier()->TeamId() - 1, sum * static_cast<float>(combo.size()));
}

void PinballGameManager::AddScore(int teamID, float score) {
    instance->scores.AddScore(teamID, score);
    PinballScoreUI::DisplayScore(teamID, Format("{0}", GetScore(teamID)));
    const int winner = instance->scores.IsScoreReached(WIN_CONDITION);
    if (winner >= 0 && !GameStateManager::IsGameOver()) {
        // Set before `GameOver`, so that the placement is known when the match ends.
        GameGlobals::placement = GameRoomSettings::clientTeamID() == winner + 1 ? 1 : 2;
        GameStateManager::GameOver();
    }
}

void PinballScoreUI::OnCreate() {
    if (Instance) {
        DestroyComponent();
        return;
    }
    Instance = this;
}

Routine PinballScoreUI::MarkOwnTeam() {
    // Until the client has a team id above 0, no mark could match.
    co_await Until([] { return GameRoomSettings::clientTeamID() > 0; });
    for (int team = 0; team < std::ssize(ownTeamMarks); ++team) {
        ownTeamMarks[team]->SetActive(team + 1 == GameRoomSettings::clientTeamID());
    }
}

void PinballScoreUI::DisplayScore(int teamID, const std::string& value) {
    if (!Instance || teamID < 0 || teamID >= std::ssize(Instance->scoreText)) {
        Log::Error(Format("Attept to Display Score on Out of Bound value : {0}", teamID));
        return;
    }
    Instance->scoreText[teamID]->SetText(value);
}
