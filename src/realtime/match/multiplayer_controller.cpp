/*
 * Holds the state of the online match: its status, its participants, the clock offset to the
 * server and the tick. A match response fills it through UpdateMatchInfo; later messages add,
 * remove or change single participants, and events announce this to listeners. Participants are
 * found by NetID, and they enter the list only after a check of their range and for a repeated id.
 * The entity is kept across scenes, so the lobby and the match share this data. OnFrame raises the
 * ticks while the status is PLAYING.
 */
#include "realtime/match/multiplayer_controller.h"

#include <algorithm>
#include <array>

#include "arena/match/wire_limits.h"
#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/game_mode_keys.h"
#include "foundation/game_room_settings.h"
#include "realtime/match/network_util.h"
#include "realtime/net/realtime.pb.h"

namespace {

constexpr const char* LOBBY_SCENE = "MultiplayerMatchmaking";
constexpr const char* LOG_TAG = "Multiplayer";
/// Ids name the emote bubbles too, and teams the rows of the room, so neither goes beyond them.
bool FitsTheRoom(const Proto::PlayerInfo& info) {
    return info.playeridingame() >= 0 && info.playeridingame() < WireLimits::PARTICIPANTS &&
           info.team() >= 0 && info.team() < WireLimits::TEAMS;
}

/// By their numbers on the wire.
constexpr std::array MODE_KEYS = {GameModeKeys::ORB_RUSH, GameModeKeys::BATTLE_ROYALE,
                                  GameModeKeys::PAYLOAD, GameModeKeys::RPS_MODE};

/// Wraps in place of overflowing, since the server may send any stamp at all.
std::int64_t Difference(std::int64_t a, std::int64_t b) {
    // Unsigned subtraction is defined for every pair of values, and ordinary stamps give the plain
    // difference: 5000 and 5200 give -200.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

void LogJoin(const NetPlayer& player) {
    Log::Info(Format("Player Join {0} {1}", player.NetID, Strings::Printable(player.CharID)));
}

}  // namespace

REGISTER(MultiplayerController)

void MultiplayerController::OnCreate() {
    RegisterAsTheMatch();
    entity->KeepAcrossScenes();
}

bool MultiplayerController::IsOn() const {
    // Relies on the order of the enum: a status placed between LOBBY and END_GAME counts as on.
    return gameStatus >= MultiGameStatus::LOBBY && gameStatus <= MultiGameStatus::END_GAME;
}

bool MultiplayerController::IsLocalHost() const {
    // ReplacePlayers sets CurNetPlayer, so this and LocalTeam need a match response that listed
    // the local player.
    return CurNetPlayer->NetID == HostId;
}

bool MultiplayerController::IsPlaying() const {
    return gameStatus == MultiGameStatus::PLAYING;
}

int MultiplayerController::LocalTeam() const {
    return CurNetPlayer->ClientTeamID();
}

int MultiplayerController::TeamOf(int netId) const {
    const auto player = GetNetPlayer(netId);
    // -1 cannot be mistaken for a team, since FitsTheRoom admits teams from 0 up.
    return player ? player->TeamID : -1;
}

void MultiplayerController::ChangeGameStatus(MultiGameStatus status) {
    gameStatus = status;
    // LOBBY alone brings its scene with it here, and the status is already set when the load is
    // asked for.
    if (status == MultiGameStatus::LOBBY) {
        Scenes::Load(LOBBY_SCENE);
    }
}

void MultiplayerController::Reset() {
    // Puts back the status only; the participants are cleared by LeaveRoom or by the next match
    // response.
    gameStatus = MultiGameStatus::NOT_AVAILABLE;
}

void MultiplayerController::LeaveRoom() {
    NetPlayers.clear();
}

std::string_view MultiplayerController::ModeKeyOnTheWire(int mode) {
    // 1 gives BATTLE_ROYALE. 4 or -1 gives an empty key, on which UpdateMatchInfo leaves the
    // selected mode as it is.
    return mode >= 0 && mode < std::ssize(MODE_KEYS) ? MODE_KEYS[mode] : "";
}

void MultiplayerController::UpdateMatchInfo(const Proto::MatchResponse& response) {
    if (response.code() != 0) {
        return;
    }
    MeasureLatency(response.servertime());
    MatchRandomStep = response.randomstep();
    MatchRandomList.assign(response.randomlist().begin(), response.randomlist().end());
    HostId = response.hostid();
    CurMatchId = response.matchid();

    const int mode = response.gamemode();
    if (const std::string_view key = ModeKeyOnTheWire(mode); !key.empty()) {
        BackendSystem::UserGameModes().selected = key;
    }
    // Raises join events before the fields below are set, so a listener must not count on
    // EndWaitingTime, MatchDuration or CurrentGameMode yet. HostId and CurMatchId are already the
    // new ones.
    ReplacePlayers(response);

    EndWaitingTime = response.endwaitingtime();
    MatchDuration = response.matchduration();
    Log::Info(Format(
        "[{0}][Match]: ServerTime: {1} EndWaitingTime: {2} ClientLatency: {3} CurrentTime: {4}",
        LOG_TAG, response.servertime(), EndWaitingTime, ClientLatency, TTimer::GetUTCTime()));
    Log::Info(Format("Match response game mode : {0}", mode));
    CurrentGameMode = mode;
}

void MultiplayerController::MeasureLatency(std::int64_t serverTime) {
    const std::int64_t now = TTimer::GetUTCTime();
    // The message's travel time plus the difference between the two clocks: 10,000 here against a
    // stamp of 9,700 gives 300.
    ClientLatency = Difference(now, serverTime);
    // Zero or less points to a local clock behind the server's. The value is logged and still
    // used, since HasStartTimeCome needs the offset with its sign.
    if (ClientLatency <= 0) {
        Log::Info(
            Format("[{0}][Match]: ClientLatency is terrible: {1} CurrentTime: {2} ServerTime: {3}",
                   LOG_TAG, ClientLatency, now, serverTime));
    }
}

void MultiplayerController::ReplacePlayers(const Proto::MatchResponse& response) {
    NetPlayers.clear();
    for (const Proto::PlayerInfo& info : response.playerlist()) {
        // The list was cleared above, so an id found here was named twice by the same response,
        // and its first entry wins.
        if (!FitsTheRoom(info) || GetNetPlayer(info.playeridingame()) != nullptr) {
            Log::Warning(Format("[{0}][Match]: dropped participant {1} of team {2}", LOG_TAG,
                                info.playeridingame(), info.team()));
            continue;
        }
        const auto player = std::make_shared<NetPlayer>(info);
        // The response carries the local player's own id. The flag, CurNetPlayer and the client's
        // team are set before that player's join event is raised.
        if (player->NetID == response.playeridingame()) {
            player->IsLocalPlayer = true;
            CurNetPlayer = player;
            GameRoomSettings::SetClientTeamID(player->ClientTeamID());
        }
        // Added before the events, so a listener that looks the player up by id finds it.
        NetPlayers.push_back(player);
        LogJoin(*player);
        OnPlayerHasJoin.Raise(*player);
        OnPlayerReadyStatusChanged.Raise(*player);
    }
}

void MultiplayerController::AddNewPlayer(const Proto::PlayerInfo& info) {
    // A repeated join is ignored and not merged, so the entry keeps its ready flag and score.
    if (GetNetPlayer(info.playeridingame())) {
        Log::Info("Why add an existed player???");
        return;
    }
    if (!FitsTheRoom(info)) {
        Log::Warning(Format("[{0}][Match]: no room for participant {1} of team {2}", LOG_TAG,
                            info.playeridingame(), info.team()));
        return;
    }
    const auto player = std::make_shared<NetPlayer>(info);
    NetPlayers.push_back(player);
    LogJoin(*player);
    OnPlayerHasJoin.Raise(*player);
    OnPlayerListChange.Raise();
}

void MultiplayerController::RemovePlayer(const Proto::PlayerInfo& info) {
    const std::string subject =
        Format("[MultiplayerController][MatchUpdate]: RemovePlayer {0} - {1}",
               info.playeridingame(), Strings::Printable(info.playername()));
    const std::shared_ptr<NetPlayer> player = GetNetPlayer(info.playeridingame());
    if (!player) {
        Log::Warning(subject + " doesn't exist, somethings wrong ????");
        return;
    }
    Log::Info(subject + " has left match");
    // Listeners still find the player in the list at this point; OnPlayerListChange follows once
    // it is gone.
    OnPlayerHasLeft.Raise(*player);
    std::erase(NetPlayers, player);
    OnPlayerListChange.Raise();
}

void MultiplayerController::ChangePlayerReadyStatus(
    const Proto::PlayerReadyStatusResponse& response) {
    const std::shared_ptr<NetPlayer> player = GetNetPlayer(response.player().playeridingame());
    // Without a player the answer would read as one about participant 0.
    if (response.has_player() && player) {
        player->IsReady = response.player().isready();
        OnPlayerReadyStatusChanged.Raise(*player);
    }
}

void MultiplayerController::UpdatePlayerScore(int netId, int score) {
    if (const std::shared_ptr<NetPlayer> player = GetNetPlayer(netId)) {
        player->Score = score;
    }
    // Raised for an unknown id too, so it does not prove that a score has changed.
    OnScorePlayerChange.Raise();
}

std::shared_ptr<NetPlayer> MultiplayerController::GetNetPlayer(int netId) const {
    // ReplacePlayers and AddNewPlayer refuse repeated ids, so the first match is the only one.
    const auto found = std::ranges::find(NetPlayers, netId, &NetPlayer::NetID);
    return found == NetPlayers.end() ? nullptr : *found;
}

bool MultiplayerController::HasStartTimeCome() const {
    // Taking the offset away turns local time into the server's: with 10,000 here and an offset of
    // 300, a start at 9,700 has just come.
    return Difference(TTimer::GetUTCTime(), ClientLatency) >= ServerStartTime;
}

void MultiplayerController::ActiveTicking(int currentTick) {
    // The first tick raised is currentTick + 1, a full interval later. A negative value keeps
    // OnFrame idle.
    Tick = currentTick;
    TickTime = TICK_INTERVAL;
}

/// The remainder is dropped: a slow frame stretches a tick in place of sending a burst of them.
void MultiplayerController::OnFrame() {
    if (gameStatus != MultiGameStatus::PLAYING || Tick < 0) {
        return;
    }
    TickTime -= Time::Delta();
    if (TickTime <= 0) {
        OnTick.Raise(++Tick);
        TickTime = TICK_INTERVAL;
    }
}
