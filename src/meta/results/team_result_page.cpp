/*
 * Lays out both teams' results. The match records are sorted into teammates and opponents, the
 * local player is moved to the front, and the best of each team is marked; only then are the
 * displays filled, as they read the marks and the order. The player's own figures go in after
 * that, over those from the record, and the entrance animation starts last.
 */
#include "meta/results/team_result_page.h"

#include <span>

#include "analytics/game/my_game_analytics_tracker.h"
#include "analytics/game/player_session_record.h"
#include "arena/hud/overlays.h"
#include "arena/match/game_end_hook_respond.h"
#include "backend/backend_system.h"
#include "backend/records/missions.h"
#include "backend/records/user_game_modes.h"
#include "characters/mode_rules.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/game_globals.h"
#include "foundation/progression/increment_table.h"
#include "foundation/widgets/posable_character.h"
#include "meta/results/result_widgets.h"

namespace TumboFray::GameResults {

REGISTER(TeamResultPage)

namespace {

void MarkBest(std::span<const Ref<PlayerSessionRecordValue>> team, std::string_view key) {
    // A copy, so that empty slots can be dropped without moving anyone in the team itself.
    std::vector<Ref<PlayerSessionRecordValue>> players(team.begin(), team.end());
    std::erase(players, nullptr);
    PlayerSessionRecordValueExtension::AssignMVP(std::move(players), key);
}

void SetOrb(ResultCharacter& display, const PlayerSessionRecord& record) {
    const bool carriesOrbs = ModeRules::Selected().Carried() == ModeRules::Pickup::Orb;
    display.SetOrbText(carriesOrbs ? std::to_string(record.orbCount) : "");
    display.SetOrbIcon(carriesOrbs);
}

}  // namespace

void TeamResultPage::OnStart() {
    Init();
    ExtractFromSessionRecorder();
    if (TutorialSession::IsTutorial) {
        MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(TutorialStageCompletedEvent());
    }
    AssignMVP();
    winObj->SetActive(IsWin());
    loseObj->SetActive(!IsWin());
    SetTeamCharacters(playerTeam, teammates, teamMask, IsWin());
    SetTeamCharacters(opponentTeam, opponents, oppoMask, !IsWin());
    // The match's record of the player was taken before the match, and online it is a stand-in.
    if (!playerTeam.empty()) {
        // The front display is the local player's, thanks to `ShiftClientToFirstInTeam`.
        ShowOwnFiguresIn(*playerTeam.front()->hud);
    }
    timeline->Play("enter");
}

int TeamResultPage::localPlayerRoomCharacterID() const {
    return clienGameSessionPlayerID->value;
}

void TeamResultPage::ExtractFromSessionRecorder() {
    const auto& records = PlayerSessionRecords->value;
    const int count = std::min(playerCount->value, static_cast<int>(records.size()));
    for (int slot = 0; slot < count; ++slot) {
        // Slots run team by team: if `TEAM_SIZE` were 3, slot 4 would be seat 4 % 3 = 1 of team 4
        // / 3 = 1.
        Team& team = slot / TEAM_SIZE == localPlayerTeamID() ? teammates : opponents;
        team[slot % TEAM_SIZE] = records[slot];
    }
    ShiftClientToFirstInTeam();
}

void TeamResultPage::ShiftClientToFirstInTeam() {
    // Trades two seats and leaves the rest: with 3 to a team, slot 5 sits at 5 % 3 = 2, so seats 0
    // and 2 change places.
    std::swap(teammates.front(), teammates.at(localPlayerRoomCharacterID() % TEAM_SIZE));
}

void TeamResultPage::AssignMVP() const {
    const std::string& mode = BackendSystem::UserGameModes().selected;
    const ModeRules& rules = ModeRules::Of(mode);
    const bool isFirstTeam = localPlayerTeamID() == 0;
    MarkBest(teammates, rules.MvpKey(mode, isFirstTeam));
    // The key depends on the side, so the opponents ask as the other team.
    MarkBest(opponents, rules.MvpKey(mode, !isFirstTeam));
}

void TeamResultPage::SetTeamCharacters(const std::vector<Ref<ResultCharacter>>& team,
                                       const Team& records, LayerMask layerMask, bool isTeamWin) {
    for (size_t i = 0; i < team.size(); ++i) {
        // A display with no player behind it is filled from a default record, so that no earlier
        // text or figures stay on it.
        const bool isFilled = i < records.size() && records[i];
        const PlayerSessionRecord record = isFilled ? records[i]->value : PlayerSessionRecord();
        ResultCharacter& display = *team[i];
        display.posableCharacter->Change(record.posableName);
        display.posableCharacter->SetLayer(layerMask);
        display.posableCharacter->AnimationTrigger(TriggerFor(isTeamWin));
        display.hud->player->SetText(record.displayName);
        display.hud->mmr->SetText(std::to_string(record.mmr));
        display.hud->power->SetText(std::to_string(record.power));
        // A best player is sought in both teams, but only the winners show theirs.
        display.mvp->SetActive(isTeamWin && record.isMVP);
        SetOrb(display, record);
    }
}

}  // namespace TumboFray::GameResults
