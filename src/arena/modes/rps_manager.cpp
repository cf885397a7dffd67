/*
 * Runs the match of three teams from dealing the types to storing the local team's placement. The
 * spawner, or the online hooks in `RPSRules`, first initialises the manager and then adds the
 * characters, whose damage rule and HUD depend on the dealt types. Knock-outs raise a bounty per
 * character; team scores are not stored but summed from these bounties whenever they are needed.
 * Each change goes through `SetTeamScores`, which redraws the HUD and checks for the end. Online,
 * totals and types come in through the two `_Network` functions, and `EndGame` does nothing.
 */
#include "arena/modes/rps_manager.h"

#include <algorithm>

#include "analytics/game/player_session_record.h"
#include "analytics/game/session_recorder.h"
#include "arena/hud/nickname.h"
#include "arena/hud/pointing_arrows.h"
#include "arena/hud/rps_score_hud.h"
#include "arena/hud/stun_bar_hud.h"
#include "arena/match/game_clock.h"
#include "arena/match/game_state_manager.h"
#include "arena/match/wire_limits.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/spawning/game_characters_spawner.h"
#include "arena/spawning/random_names.h"
#include "characters/input/joystick.h"
#include "characters/mode_rules.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "foundation/game_globals.h"
#include "foundation/game_mode_keys.h"
#include "foundation/game_room_settings.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/online_match.h"
#include "foundation/values/scriptable_value.h"

REGISTER(RPSManager)

class GameCharacterSpawner_RPS : public GameCharactersSpawner {
    // The order matters: the base call comes before `playerObjs` is read, the types must be dealt
    // before `_AddPlayer` applies them, and the arrows need the finished list of players.
    void Init() override {
        GameCharactersSpawner::Init();
        RPSManager::_InitManager();
        std::ranges::for_each(playerObjs, RPSManager::_AddPlayer);
        RPSManager::_SetArrow();
    }
};
REGISTER(GameCharacterSpawner_RPS)

namespace {

class RPSRules : public ModeRules {
public:
    RPSRules() : ModeRules(GameModeKeys::RPS_MODE) {}

    bool IsHurtOnlyByItsHunter() const override { return true; }
    /// The killer's team takes the bounty, and the blow that wins the match is noted.
    void CreditKnockOut(PlayerHandler& killer) const override {
        RPSManager::_AddPlayerBounty(Ref<PlayerHandler>(&killer));
        // Read only after the bounty has been added, because that call clears the flag and sets it
        // again if this blow decides the match.
        if (RPSManager::isKillingBlow()) {
            SessionRecorder::SetIsFinalBlow(killer.roomCharacterID);
        }
    }
    const char* OnlineResultScene() const override { return SceneNames::SINGLE_TEAM_RESULT_PAGE; }
    bool EnterOnlineAsPlayer(PlayerHandler& /*player*/) const override {
        RPSManager::_InitManager();
        return false;
    }
    void EnterOnline(PlayerHandler& character) const override {
        // Both online hooks ask for initialisation, so it does not matter which comes first;
        // repeated calls have no effect.
        RPSManager::_InitManager();
        RPSManager::_AddPlayer(Ref<PlayerHandler>(&character));
    }
};
const RPSRules rules;

constexpr float kInstructionSeconds = 3;
constexpr const char* kRanks[] = {"1st", "2nd", "3rd"};

int TeamOf(const PlayerHandler& player) {
    return player.OrbCarrier()->TeamId();
}

int ClientTeam() {
    const int team = OnlineMatch::IsPlayingMulti() ? OnlineMatch::LocalClientTeamID()
                                                   : GameRoomSettings::clientTeamID();
    // Keeps the result usable as a team number: an id of 0 is treated as team 1, and 5 as team 3.
    return std::clamp(team, 1, RPSManager::kTeams);
}

// Goes by the order in which members joined, and gives null when nobody qualifies.
Ref<PlayerHandler> FirstWithBounty(const PlayerBountys& team, Ref<PlayerHandler> except) {
    const auto found = std::ranges::find_if(team.collection, [&](const PlayerBounty& member) {
        return member.Bounty > 0 && member.Player != except;
    });
    return found == team.collection.end() ? nullptr : found->Player;
}

}  // namespace

void RPSManager::OnStart() {
    GameStateManager::SetResultSceneName(SceneNames::SINGLE_TEAM_RESULT_PAGE);
}

int RPSManager::winningValue() const {
    return ScriptableValueExtenstions::GetValue(amountToWin);
}

// With the types in their initial order, team 1 is ROCK (0), so its hunter is PAPER (1), team 2;
// for team 3, (2 + 1) % 3 = 0 leads back to team 1. Each type must be held by exactly one team, or
// the search could run off the end and give 4. Applying this twice gives the prey: 1 to 2 to 3.
int RPSManager::HunterOf(int team) const {
    // Each type is beaten by the next.
    const auto stronger = static_cast<TEAM_TYPE>((static_cast<int>(TypeOf(team)) + 1) % kTeams);
    return static_cast<int>(std::ranges::find(teamType, stronger) - teamType.begin()) + 1;
}

void RPSManager::_InitManager() {
    if (instance && !std::exchange(instance->isInitialize, true)) {
        instance->InitManager();
    }
}

void RPSManager::InitManager() {
    // The flag is already set if `_NetworkTeamChange` came first, and the server's types then
    // stay. Shuffling only reorders them, so there is still one team of each type.
    if (!std::exchange(isTeamInitialize, true)) {
        std::vector<TEAM_TYPE> dealt(teamType.begin(), teamType.end());
        ArrayExtensions::Shuffle(dealt);
        std::ranges::copy(dealt, teamType.begin());
    }
    // Comes after the deal, since the types decide which team each HUD slot shows. The goal must
    // be above zero, or the opening scores of 0 would already reach it.
    SetTeamScores();
    GameStateManager::OnPhaseChange().Add(this, &RPSManager::SuddenDeath);
    GameClock::OnTimeUp().Add(this, &RPSManager::EndGame);
    GameStateManager::OnEnterPlaying.Add(this, &RPSManager::Instruction);
}

void RPSManager::_AddPlayer(Ref<PlayerHandler> handler) {
    if (instance) {
        instance->AddPlayer(handler);
    }
}

void RPSManager::AddPlayer(Ref<PlayerHandler> player) {
    // The character must already have a team from 1 to 3; `at` throws for anything else.
    teamValues.at(TeamOf(*player) - 1).collection.push_back({player});
    players.push_back(player);
    // The player who hit one that its team cannot hurt is shown again whom to hunt.
    player->StunHandler()->OnWrongTarget.Add(this, &RPSManager::Instruction);
    ApplyType(*player);
}

void RPSManager::ApplyType(const PlayerHandler& player) const {
    StunHandler& health = *player.StunHandler();
    // The damage rule takes a team index from 0, hence the subtraction. It is set even for a
    // character without a HUD.
    health.specificTeamDamage = HunterOf(TeamOf(player)) - 1;
    if (health.hud) {
        health.hud->Get<StunBarHUD>()->SetRPSIcon(static_cast<int>(TypeOf(TeamOf(player))));
        SetPlayerHealthBar(player);
    }
}

// Colours are relative to the local client: green for its own character, blue for team mates,
// yellow for the team that hunts it and red for its prey. Requires `health.hud`, which `ApplyType`
// has checked.
void RPSManager::SetPlayerHealthBar(const PlayerHandler& player) const {
    using enum StunBarHUD::HEALTH_TYPE;
    const StunHandler& health = *player.StunHandler();
    if (TeamOf(player) == ClientTeam()) {
        health.hud->Get<StunBarHUD>()->ChangeHealthBar(health.isLocalPlayer ? GREEN : BLUE);
        return;
    }
    const bool isHunter = TeamOf(player) == HunterOf(ClientTeam());
    health.hud->Get<StunBarHUD>()->ChangeHealthBar(isHunter ? YELLOW : RED);
    player.Get<NickNameUI::NicknameTarget>()->SetCategory(isHunter ? NickNameUI::Category::YELLOW
                                                                   : NickNameUI::Category::RED);
}

void RPSManager::_SetArrow() {
    if (instance) {
        instance->SetArrow();
    }
}

void RPSManager::SetArrow() const {
    for (const Ref<PlayerHandler>& player : players) {
        if (player && TeamOf(*player) != ClientTeam()) {
            // With the client's own team excluded, whoever is not prey must be a hunter.
            const bool isPrey = TeamOf(*player) == PreyOf(ClientTeam());
            (isPrey ? targetArrow : enemyPointingArrow)->SetTarget(player->GetEntity());
        }
    }
}

void RPSManager::Instruction() {
    // Calls made while the guide is up are dropped, so they neither extend it nor start a second
    // timer.
    if (!std::exchange(isShowing, true)) {
        hud->_ActivateGuide(true);
        Tween::After(kInstructionSeconds, {this, &RPSManager::HideInstruction});
    }
}

void RPSManager::HideInstruction() {
    hud->_ActivateGuide(false);
    isShowing = false;
}

// The pointer leads into a team's vector, so it must not be kept across `AddPlayer`, which may
// move the elements.
PlayerBounty* RPSManager::FindBounty(Ref<PlayerHandler> player) {
    if (!instance) {
        return nullptr;
    }
    for (PlayerBountys& team : instance->teamValues) {
        const auto found = std::ranges::find(team.collection, player, &PlayerBounty::Player);
        if (found != team.collection.end()) {
            return &*found;
        }
    }
    return nullptr;
}

void RPSManager::_AddPlayerBounty(Ref<PlayerHandler> handler) {
    if (!instance) {
        return;
    }
    // One blow can fell two, and the second must not count once the first has ended the match.
    instance->_isKillingBlow = false;
    PlayerBounty* member = FindBounty(handler);
    if (member != nullptr && !instance->isGameEnded) {
        ++member->Bounty;
        instance->SetTeamScores();
    }
}

void RPSManager::_RemoveBounty(Ref<PlayerHandler> handler) {
    if (PlayerBounty* member = FindBounty(handler)) {
        // The team loses these points too, because its score is the sum of its members' bounties.
        member->Bounty = 0;
        instance->SetTeamScores();
    }
}

int RPSManager::_GetPlayerBountyCount(Ref<PlayerHandler> handler) {
    const PlayerBounty* member = FindBounty(handler);
    return member != nullptr ? member->Bounty : 0;
}

Ref<PlayerHandler> RPSManager::_GetTeammate(Ref<PlayerHandler> source) {
    return instance ? FirstWithBounty(instance->teamValues.at(TeamOf(*source) - 1), source)
                    : nullptr;
}

Ref<PlayerHandler> RPSManager::_GetRandomPlayer() {
    Ref<PlayerHandler> found;
    for (int i = 0; instance && !found && i < kTeams; ++i) {
        found = FirstWithBounty(instance->teamValues[i], nullptr);
    }
    return found;
}

int RPSManager::ScoreOf(int team) const {
    int total = 0;
    for (const PlayerBounty& member : teamValues.at(team - 1).collection) {
        total += member.Bounty;
    }
    return total;
}

std::vector<TeamScore> RPSManager::teamTotalScore() const {
    std::vector<TeamScore> scores;
    for (int team = 1; team <= kTeams; ++team) {
        scores.push_back({team, ScoreOf(team)});
    }
    // A stable sort keeps equal scores in team order: totals of 2, 5 and 5 for teams 1 to 3 give
    // the order 2, 3, 1.
    std::ranges::stable_sort(scores, std::greater(), &TeamScore::Score);
    return scores;
}

bool RPSManager::HaveWinningTeam() const {
    const std::vector<TeamScore> scores = teamTotalScore();
    // Compares the highest with the lowest, so this is false only when all three are level; 5, 5
    // and 2 counts as decided.
    return scores.front().Score != scores.back().Score;
}

std::array<int, RPSManager::kTeams> RPSManager::TeamsOnHUD() const {
    // The client's own team is in the middle slot, between its prey and its hunter.
    return {PreyOf(ClientTeam()), ClientTeam(), HunterOf(ClientTeam())};
}

void RPSManager::SetTeamScores() {
    for (int slot = 0; slot < kTeams; ++slot) {
        hud->_SetTeamScore(slot, Format("{0} / {1}", ScoreOf(TeamsOnHUD()[slot]), winningValue()));
    }
    SetTeamPlacementHUD();
    // Once sudden death has begun on level scores, the next call here ends an offline match
    // whatever the goal.
    if (isSuddenDeath || teamTotalScore().front().Score >= winningValue()) {
        // Stays set until the next bounty is credited, so `CreditKnockOut` can read it after this
        // returns.
        _isKillingBlow = true;
        EndGame();
    }
}

void RPSManager::SetTeamPlacementHUD() const {
    const std::vector<TeamScore> scores = teamTotalScore();
    for (int slot = 0; slot < kTeams; ++slot) {
        // Finds the first entry with the same score, so equal teams share the better rank: 4, 4
        // and 1 show as 1st, 1st and 3rd.
        const auto best = std::ranges::find(scores, ScoreOf(TeamsOnHUD()[slot]), &TeamScore::Score);
        hud->_SetTeamPosition(slot, kRanks[best - scores.begin()]);
    }
    hud->_ActivateTeamPosition(ScoreOf(PreyOf(ClientTeam())) != ScoreOf(ClientTeam()));
}

void RPSManager::SuddenDeath(int phase) {
    if (phase < GameStateManager::kSuddenDeathPhase) {
        return;
    }
    // Level scores only raise the flag, and play goes on until the scores are next updated.
    if (HaveWinningTeam()) {
        EndGame();
    } else {
        isSuddenDeath = true;
    }
}

void RPSManager::EndGame() {
    // The online test comes first, so `isGameEnded` stays false online. Offline, the flag lets
    // only the first of several triggers through, such as the goal and the clock.
    if (OnlineMatch::IsPlayingMulti() || std::exchange(isGameEnded, true)) {
        return;
    }
    SetTeamPlacement();
    GameClock::s_StopCountDown();
    GameStateManager::GameOver();
}

void RPSManager::SetTeamPlacement() const {
    const std::vector<TeamScore> scores = teamTotalScore();
    const auto own = std::ranges::find(scores, ClientTeam(), &TeamScore::TeamID);
    // Equal scores do not share a place here, unlike on the HUD: with 4, 4 and 1, a client in team
    // 2 is placed second.
    GameGlobals::placement = static_cast<int>(own - scores.begin()) + 1;
}

void RPSManager::_NetworkValueSync(std::span<const int> teamScores) {
    if (!instance) {
        return;
    }
    // The server keeps only totals, so each team's first member holds the whole of it.
    for (int i = 0; i < std::min(static_cast<int>(teamScores.size()), kTeams); ++i) {
        std::vector<PlayerBounty>& members = instance->teamValues[i].collection;
        if (!members.empty()) {
            members.front().Bounty = WireLimits::Clamped(teamScores[i], 0, WireLimits::SCORE);
        }
    }
    instance->SetTeamScores();
}

void RPSManager::_NetworkTeamChange(std::span<const int> teamTypes) {
    if (!instance) {
        return;
    }
    // This also rejects a list of the wrong length, so the copy below fills exactly three entries
    // and `HunterOf` always finds its type.
    if (!std::ranges::is_permutation(teamTypes, std::array{0, 1, 2})) {
        Log::Warning("The server did not deal one team of each type");
        return;
    }
    std::ranges::transform(teamTypes, instance->teamType.begin(),
                           [](int type) { return static_cast<TEAM_TYPE>(type); });
    // Stops a later `InitManager` from shuffling over the server's types.
    instance->isTeamInitialize = true;
    // Characters added earlier were set up with the old types; later ones get the new types in
    // `AddPlayer`.
    for (const Ref<PlayerHandler>& player : instance->players) {
        if (player) {
            instance->ApplyType(*player);
        }
    }
    // The HUD slots follow the types, so each may now stand for another team.
    instance->SetTeamScores();
}
