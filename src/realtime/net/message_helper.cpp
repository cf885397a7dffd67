#include "realtime/net/message_helper.h"

#include <charconv>
#include <optional>

#include "backend/backend_system.h"
#include "backend/records/user_skins.h"
#include "characters/stats/ability_types.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/match_server.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/net/message_codes.h"
#include "realtime/net/network_manager.h"
#include "realtime/net/realtime.pb.h"

namespace TFYServer {

namespace {

constexpr int GENERAL_COMMAND = 0;
constexpr int GAMEPLAY_COMMAND = 1;

using Payload = google::protobuf::MessageLite;

WrapMessage Wrap(int type, const Payload& payload) {
    WrapMessage envelope;
    envelope.set_command(type < RequestType::MATCH_REQUEST ? GENERAL_COMMAND : GAMEPLAY_COMMAND);
    envelope.set_type(type);
    envelope.set_data(NetworkManager::toData(payload, false));
    return envelope;
}

/// For a sender that has checked the connection itself. With `releasedBy`, the request is a
/// locked one.
void Deliver(int type, const Payload& payload, std::optional<int> releasedBy = {}) {
    NetworkManager::Instance()->sendMessage(Wrap(type, payload), releasedBy.has_value(),
                                            releasedBy.value_or(0));
}

/// False when there is no connection.
bool Send(int type, const Payload& payload, std::optional<int> releasedBy = {}) {
    if (!MessageHelper::checkConnection()) {
        return false;
    }
    Deliver(type, payload, releasedBy);
    return true;
}

template <class Request>
void SendPartyId(int type, const std::string& partyID) {
    Request request;
    request.set_partyid(partyID);
    Send(type, request);
}

void Set(Proto::NVector2* vector, float x, float y) {
    vector->set_x(x);
    vector->set_y(y);
}

int ClientVersion(const std::string& buildNumber) {
    std::string digits = buildNumber;
    std::erase(digits, '.');
    int version = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, version);
    if (error != std::errc() || stop != end) {
        throw std::invalid_argument("The build number \"" + buildNumber +
                                    "\" is not digits and dots");
    }
    return version;
}

}  // namespace

bool MessageHelper::checkConnection() {
    if (NetworkManager::IsConnected()) {
        return true;
    }
    if (MultiplayerController::IsPlayingMulti()) {
        NetworkManager::AbandonMatch();
    } else {
        NetworkManager::ShowReconnectPopup();
    }
    return false;
}

void MessageHelper::SendMasterDataRequest(const std::string& buildVer) {
    if (!checkConnection()) {
        return;
    }
    const int version = ClientVersion(buildVer);
    Log::Info(Format("Sending MasterData to server, client version {0}", version));
    Proto::MasterDataRequest request;
    request.set_clientversion(version);
    Log::Info("SendMasterDataRequest");
    Deliver(RequestType::MASTER_DATA_REQUEST, request, ResponseType::MASTER_DATA_RESPONSE);
}

void MessageHelper::SendGuestRegister(const std::string& name, const std::string& gamerID) {
    Proto::GuestRegisterRequest request;
    request.set_name(name);
    request.set_gamerid(gamerID);
    if (Send(RequestType::GUEST_REGISTER_REQUEST, request)) {
        Log::Info("[0][Match]: SENT Guest register");
    }
}

void MessageHelper::SendOnlineCheck(const std::vector<std::string>& gamerIDs,
                                    Ref<NetworkMessageHandler> handler) {
    if (!checkConnection()) {
        return;
    }
    Proto::OnlineCheckRequest request;
    request.mutable_gameridlist()->Add(gamerIDs.begin(), gamerIDs.end());
    NetworkManager::Instance()->sendMessage(Wrap(RequestType::ONLINE_CHECK_REQUEST, request),
                                            handler, ResponseType::ONLINE_CHECK_RESPONSE);
}

void MessageHelper::SendUpdateGamerIDRequest(const std::string& gamerID) {
    Proto::UpdateGamerIDRequest request;
    request.set_gamerid(gamerID);
    Send(RequestType::UPDATE_GAMERID_REQUEST, request);
}

void MessageHelper::SendMatchRequest(const std::string& matchId, const std::string& characterId,
                                     int gameMode, int reservedTeamID, bool insistPlaying) {
    Proto::MatchRequest request;
    request.set_matchid(matchId);
    request.set_characterid(characterId);
    request.set_gamemode(gameMode);
    request.set_reservedteamid(reservedTeamID);
    request.set_playername(BackendSystem::DisplayName());
    request.set_insistplaying(insistPlaying);
    request.set_skinid(BackendSystem::UserSkins().GetSkin(characterId));
    Send(RequestType::MATCH_REQUEST, request, ResponseType::MATCH_RESPONSE);
}

void MessageHelper::SendCreateBotRequest(const std::string& matchId, const std::string& botName,
                                         const std::string& characterID) {
    Proto::CreateBotRequest request;
    request.set_matchid(matchId);
    request.set_playername(botName);
    request.set_characterid(characterID);
    if (Send(RequestType::CREATE_BOT_REQUEST, request)) {
        Log::Info("[MultiplayerContorller]: SendCreateBotRequest");
    }
}

void MessageHelper::SendCreateMatchRequest(const std::string& characterId) {
    if (!checkConnection()) {
        return;
    }
    Proto::CreateMatchRequest request;
    request.set_characterid(characterId);
    Log::Info(Format("SendCreateMatchRequest Char {0}", characterId));
    Deliver(RequestType::CREATEMATCH_REQUEST, request, ResponseType::MATCH_RESPONSE);
}

void MessageHelper::SendLeaveRequest() {
    if (Send(RequestType::LEAVE_REQUEST, Proto::LeaveRequest())) {
        Log::Info("[0][Match]: SENT leave match");
    }
}

void MessageHelper::SendPlayerReadyStatus(bool isReady) {
    Proto::PlayerReadyStatusRequest request;
    request.set_isready(isReady);
    if (Send(RequestType::PLAYER_READY_STATUS_REQUEST, request)) {
        Log::Info("[0][Match]: SENT Ready Status");
    }
}

void MessageHelper::SendStartMatchRequest(const std::string& matchId) {
    Proto::StartMatchRequest request;
    request.set_matchid(matchId);
    if (Send(RequestType::STARTMATCH_REQUEST, request)) {
        Log::Info("[MultiplayerContorller]: SendStartMatchRequest");
    }
}

void MessageHelper::SendLoadedRequest() {
    if (Send(RequestType::SCENE_LOADED_REQUEST, Proto::PlayerSceneLoadedRequest(),
             ResponseType::START_GAME_RESPONSE)) {
        Log::Info("[MultiplayerContorller]: SendSceneLoadedRequest");
    }
}

void MessageHelper::SendCreatePartyRequest(const std::string& partyID) {
    SendPartyId<Proto::CreatePartyRequest>(RequestType::CREATE_PARTY_REQUEST, partyID);
}

void MessageHelper::SendJoinPartyRequest(const std::string& partyID) {
    SendPartyId<Proto::JoinPartyRequest>(RequestType::JOIN_PARTY_REQUEST, partyID);
}

void MessageHelper::SendLeavePartyRequest(const std::string& partyID) {
    SendPartyId<Proto::LeavePartyRequest>(RequestType::LEAVE_PARTY_REQUEST, partyID);
}

void MessageHelper::SendPartyMatchRequest(const std::string& partyID, int gameMode) {
    Proto::PartyMatchRequest request;
    request.set_partyid(partyID);
    request.set_gamemode(gameMode);
    Send(RequestType::PARTY_MATCH_REQUEST, request);
}

void MessageHelper::SendCancelMatchRequest() {
    Send(RequestType::CANCEL_MATCHMAKING_REQUEST, Proto::CancelMatchmakingRequest(),
         ResponseType::CANCELMATCH_RESPONSE);
}

void MessageHelper::SendMoveRequest(int tick, float x, float y, int playerID) {
    Proto::MoveRequest request;
    request.set_tick(tick);
    Set(request.mutable_veloc(), x, y);
    request.set_botid(std::max(playerID, 0));
    Send(RequestType::MOVE_REQUEST, request);
}

void MessageHelper::SendMoveRequest(int tick, float x, float /*y*/, float z, int playerID) {
    SendMoveRequest(tick, x, z, playerID);
}

void MessageHelper::SendDashRequest(int tick, float x, float y) {
    Proto::DashRequest request;
    request.set_tick(tick);
    Set(request.mutable_direction(), x, y);
    Send(RequestType::DASH_REQUEST, request);
}

void MessageHelper::SendActionRequest(int tick, int abilityType, float dirX, float dirY, float endX,
                                      float endY, int playerID) {
    if (!checkConnection()) {
        return;
    }
    Proto::ActionRequest request;
    request.set_tick(tick);
    request.set_abilitytype(abilityType);
    Set(request.mutable_direction(), dirX, dirY);
    Set(request.mutable_endpos(), endX, endY);
    request.set_botid(std::max(playerID, 0));
    Log::Info(Format("Send Action Request : {0}, ability type : {1}", playerID,
                     EnumName(static_cast<Ability>(abilityType))));
    Deliver(RequestType::ACTION_REQUEST, request);
}

void MessageHelper::SendEmoteRequest(int tick, int index, const std::string& key) {
    Proto::EmoteRequest request;
    request.set_tick(tick);
    request.set_id(index);
    request.set_emote(key);
    Send(RequestType::EMOTE_REQUEST, request);
}

namespace {

/// The account's and the characters' requests go out here.
[[maybe_unused]] const bool kSendsForTheLowerFolders =
    (MatchServer::link.Connect({
         .sendGamerId = &MessageHelper::SendUpdateGamerIDRequest,
         .sendJoinParty = &MessageHelper::SendJoinPartyRequest,
         .sendMove =
             [](int tick, Vec3 velocity, int playerId) {
                 MessageHelper::SendMoveRequest(tick, velocity.x, velocity.y, velocity.z, playerId);
             },
     }),
     true);

}  // namespace

}  // namespace TFYServer
