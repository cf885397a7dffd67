/*
 * Turns the server's lobby messages into changes of the match state, the lobby screen and the
 * scene. LobbyWorker registers for the message types, checks each message against the match's
 * status, then parses it and hands it to LobbyManager or MultiplayerController. A successful match
 * response opens the lobby, updates add and remove players, and the loading response picks the
 * match scene. The status in MultiplayerController ties these steps together, so it is changed
 * before a scene is loaded.
 */
#include "realtime/match/lobby_manager.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "foundation/reports/game_events.h"
#include "foundation/scene_names.h"
#include "realtime/match/matchmaking_offline.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/match/multiplayer_ui_controller.h"
#include "realtime/net/message_codes.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/network_manager.h"
#include "realtime/net/realtime.pb.h"

REGISTER(LobbyManager)

namespace {

using Response = TFYServer::ResponseType;

// States of a match update; another value adds and removes nobody.
constexpr int JOINED = 0;
constexpr int LEFT = 1;
// The reason that leads back to the landing page. With another one the player goes on to offline
// matchmaking.
constexpr int CANCEL_TO_MENU = 1;

/// The online scene of each wire mode; an unknown mode plays the first.
constexpr const char* ONLINE_SCENES[] = {"CustomMultiGameScene", "Multiplayer_BattleRoyale",
                                         "Multiplayer_Payload", "Multiplayer_GameScene_RPS"};

/// Once a match loads, nothing of the lobby applies to it any more.
bool IsMatchUnderway(MultiGameStatus status) {
    return status == MultiGameStatus::LOADING || status == MultiGameStatus::COUNT_DOWN ||
           status == MultiGameStatus::PLAYING;
}

/// A server that answers out of turn is not followed: its answer is logged and dropped.
bool IsOutOfTurn(int type, MultiGameStatus status) {
    // A match or cancel answer is refused from LOADING to PLAYING, since either would load a scene
    // over the match. START_LOADING is taken in LOBBY only, so a second one finds the status
    // changed and cannot start the match twice. Other types pass in every status.
    switch (type) {
        case Response::MATCH_RESPONSE:
        case Response::CANCELMATCH_RESPONSE:
            return IsMatchUnderway(status);
        case Response::START_LOADING_RESPONSE:
            return status != MultiGameStatus::LOBBY;
        default:
            return false;
    }
}

// Throws for bytes that are not a `Message`. The cases below parse before they act, so a bad body
// changes nothing.
template <class Message>
Message Parsed(const TFYServer::WrapMessage& envelope) {
    return NetworkManager::parseData<Message>(envelope.data());
}

}  // namespace

void LobbyWorker::OnStart() {
    manager = TFYServer::NetworkManager::Instance();
    IsListen = true;
    // Keep this list in step with the switch in onMessageReceived: each type here has its case
    // there.
    for (const int type :
         {Response::MATCH_RESPONSE, Response::MATCHUPDATE_RESPONSE, Response::CANCELMATCH_RESPONSE,
          Response::GUEST_REGISTER_RESPONSE, Response::PLAYER_READY_STATUS_RESPONSE,
          Response::START_LOADING_RESPONSE, Response::PARTY_MATCH_RESPONSE}) {
        registerMessage(type);
    }
    if (manager) {
        manager->registerWorker(this);
    }
}

void LobbyWorker::OnDestroy() {
    // The connection goes first when the app ends, and must not be brought back for this.
    if (manager) {
        manager->resignWorker(this);
    }
}

void LobbyWorker::onMessageReceived(const TFYServer::WrapMessage& message) {
    const Ref<MultiplayerController> match = MultiplayerController::Instance();
    // The type alone decides this, so a message out of turn is dropped before its body is parsed.
    if (IsOutOfTurn(message.type(), match->gameStatus)) {
        Log::Warning(Format("[LobbyWorker] message {0} dropped: it does not fit status {1}",
                            message.type(), static_cast<int>(match->gameStatus)));
        return;
    }
    switch (message.type()) {
        case Response::GUEST_REGISTER_RESPONSE:
            Log::Info("Guest Registered");
            break;
        case Response::MATCH_RESPONSE:
            lobbyManager->OnMatchResponse(Parsed<Proto::MatchResponse>(message));
            break;
        case Response::MATCHUPDATE_RESPONSE:
            lobbyManager->OnMatchUpdateResponse(Parsed<Proto::MatchUpdateResponse>(message));
            break;
        case Response::CANCELMATCH_RESPONSE:
            if (Parsed<Proto::CancelMatchResponse>(message).reason() == CANCEL_TO_MENU) {
                match->ChangeGameStatus(MultiGameStatus::NOT_AVAILABLE);
                Scenes::Load(SceneNames::LANDING_PAGE);
            } else {
                // Set before the load, because the matchmaking screen reads it in OnStart and then
                // begins the game without waiting for bots again.
                match->ChangeGameStatus(MultiGameStatus::SWITCH_TO_LOCAL);
                Scenes::Load(SceneNames::MATCHMAKING);
            }
            break;
        case Response::PLAYER_READY_STATUS_RESPONSE:
            match->ChangePlayerReadyStatus(Parsed<Proto::PlayerReadyStatusResponse>(message));
            break;
        case Response::START_LOADING_RESPONSE:
            lobbyManager->OnStartLoading(Parsed<Proto::StartLoadingResponse>(message));
            break;
        case Response::PARTY_MATCH_RESPONSE: {
            const auto party = Parsed<Proto::PartyMatchResponse>(message);
            // The server names the mode of a party's match in its answer.
            MessageHelper::SendMatchRequest(party.matchid(),
                                            BackendSystem::UserCharacters().selected, 0,
                                            party.teamid(), false);
            break;
        }
        default:
            break;
    }
}

void LobbyManager::OnCreate() {
    lobbyWorker = entity->Add<LobbyWorker>();
    // onMessageReceived calls through this without a null check, so it is set as soon as the
    // worker exists.
    lobbyWorker->lobbyManager = this;
}

void LobbyManager::SetMatchMakingUnit(Ref<Matchmaking::Matchmaking_Offline> unit) {
    uiUnit = unit;
    // Counts the players who joined before the screen was there. Passing true also starts the
    // host's countdown to a request for a bot.
    unit->SetTotalMultiPlayer(
        static_cast<int>(MultiplayerController::Instance()->NetPlayers.size()), true);
}

void LobbyManager::OnMatchResponse(const Proto::MatchResponse& response) {
    Log::Info(Format("[][Match]: RECEIVED match response with code: {0}", response.code()));
    if (response.code() != 0) {
        return;
    }
    if (const Ref<Entity> overlay = MultiplayerUIController::MatchingCover()) {
        overlay->SetActive(false);
    }
    if (const auto matchmaking = MultiplayerUIController::Instance()) {
        matchmaking->IsAttemptingMatching = false;
    }
    const Ref<MultiplayerController> match = MultiplayerController::Instance();
    // The match data go in before the status, because LOBBY loads the lobby scene, and its screen
    // reads the players, the host and the mode from there.
    match->UpdateMatchInfo(response);
    match->ChangeGameStatus(MultiGameStatus::LOBBY);
    TrackServerPlayReturned(response.code());
}

void LobbyManager::OnMatchUpdateResponse(const Proto::MatchUpdateResponse& response) {
    Log::Info(Format("MatchUpdateResponse code: {0}", response.state()));
    const Ref<MultiplayerController> match = MultiplayerController::Instance();
    if (response.state() == LEFT) {
        match->RemovePlayer(response.player());
        // The one who left may have been the host, so the update's host id is taken over. A join
        // leaves HostId alone.
        match->HostId = response.hostid();
    } else if (response.state() == JOINED) {
        match->AddNewPlayer(response.player());
    }
    if (uiUnit) {
        // A person's coming or going restarts the host's countdown to the next bot. A bot's does
        // not, since RequestBot has restarted it already.
        uiUnit->SetTotalMultiPlayer(static_cast<int>(match->NetPlayers.size()),
                                    !response.player().isbot());
    }
}

void LobbyManager::OnStartLoading(const Proto::StartLoadingResponse& response) {
    const Ref<MultiplayerController> match = MultiplayerController::Instance();
    const int mode = match->CurrentGameMode;
    Log::Info(Format("loading response : {0}", mode));
    match->ChangeGameStatus(MultiGameStatus::LOADING);
    Log::Info("map name response : " + Strings::Printable(response.mapname()));
    // With a code other than 0 the match is played locally: battle royale keeps its own scene, and
    // every other mode becomes orb rush.
    if (response.code() != 0) {
        match->ChangeGameStatus(MultiGameStatus::LOCAL_GAME);
        StartLoadingGameScreen(mode == TFYServer::WireMode::BATTLE_ROYALE
                                   ? SceneNames::BATTLE_ROYALE
                                   : SceneNames::ORB_RUSH);
        return;
    }
    // The mode came from the server and is about to index an array. 2 gives Multiplayer_Payload,
    // while 4 or -1 falls back to entry 0, CustomMultiGameScene.
    const bool known = mode >= 0 && mode < static_cast<int>(std::size(ONLINE_SCENES));
    StartLoadingGameScreen(ONLINE_SCENES[known ? mode : 0]);
}

void LobbyManager::StartLoadingGameScreen(const std::string& sceneName) {
    Log::Info("StartLoadingGameScreen");
    // The lobby screen locks its cancel button and reports the start before it loads the scene, so
    // it goes first. Without a screen the scene is loaded directly.
    if (uiUnit) {
        uiUnit->StartMultiplayerGame(sceneName);
    } else {
        Scenes::Load(sceneName);
    }
}

void LobbyManager::TrackServerPlayReturned(int responseCode) {
    // A missing tracker only skips the report; the lobby opens all the same.
    if (const auto tracker = MyGameAnalyticsTrackerResource::myGameAnalyticsTracker()) {
        tracker->TrackTumboEvent(ServerPlayReturnedEvent{.responseCode = responseCode});
    }
}
