// The realtime stream as a server sends it: frames are cut off the front of the bytes as the
// receive loop cuts them, each body is read as an envelope, and each envelope's data as the
// payload of its type. Nothing that arrives may crash the reader, and a body that is cut off
// must cut back out of its own frame.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "realtime/net/framing.h"
#include "realtime/net/message_codes.h"
#include "realtime/net/network_manager.h"
#include "realtime/net/realtime.pb.h"

namespace {

using Response = TFYServer::ResponseType;

template <class Message>
void Read(const std::string& data) {
    try {
        const Message message = NetworkManager::parseData<Message>(data);
        // Whatever parses must keep its meaning when it is sent on.
        if (NetworkManager::parseData<Message>(message.SerializeAsString()).SerializeAsString() !=
            message.SerializeAsString()) {
            std::abort();
        }
    } catch (const std::runtime_error&) {
        // A payload that does not parse is dropped, as the game drops it.
    }
}

/// Every payload that the client reads, by the type of its envelope.
const std::map<int, std::function<void(const std::string&)>> PAYLOADS = {
    {Response::MASTER_DATA_RESPONSE, Read<Proto::MasterDataResponse>},
    {Response::ONLINE_CHECK_RESPONSE, Read<Proto::OnlineCheckResponse>},
    {Response::MATCH_RESPONSE, Read<Proto::MatchResponse>},
    {Response::MATCHUPDATE_RESPONSE, Read<Proto::MatchUpdateResponse>},
    {Response::CANCELMATCH_RESPONSE, Read<Proto::CancelMatchResponse>},
    {Response::ENDMATCH_RESPONSE, Read<Proto::EndMatchResponse>},
    {Response::PLAYER_READY_STATUS_RESPONSE, Read<Proto::PlayerReadyStatusResponse>},
    {Response::START_LOADING_RESPONSE, Read<Proto::StartLoadingResponse>},
    {Response::START_GAME_RESPONSE, Read<Proto::StartGameResponse>},
    {Response::PARTY_MATCH_RESPONSE, Read<Proto::PartyMatchResponse>},
    {Response::RESPAWN_RESPONSE, Read<Proto::RespawnResponse>},
    {Response::REALTIME_PLAYER_SYNC, Read<Proto::RealtimePlayerSync>},
    {Response::DESTROY_OBJECT, Read<Proto::DestroyObject>},
    {Response::ORB_SPAWN, Read<Proto::OrbSpawnResponse>},
    {Response::ORB_PICKUP, Read<Proto::OrbPickUpResponse>},
    {Response::ACTION_RESPONSE, Read<Proto::ActionResponse>},
    {Response::PROJECTILE_SPAWN, Read<Proto::ProjectileSpawnResponse>},
    {Response::RESPAWNING_RESPONSE, Read<Proto::RespawningResponse>},
    {Response::HIT_RESPONSE, Read<Proto::HitResponse>},
    {Response::KNOCKBACK_RESPONSE, Read<Proto::KnockbackResponse>},
    {Response::POWERPACK_SPAWN, Read<Proto::PowerPackSpawnResponse>},
    {Response::POWERPACK_PICKUP_RESPONSE, Read<Proto::PowerPackPickUpResponse>},
    {Response::ENCLOSING_WALL_RESPONSE, Read<Proto::EnclosingWallResponse>},
    {Response::REALTIME_GAME_VALUE_SYNC, Read<Proto::GameValueSync>},
    {Response::HEAL_RESPONSE, Read<Proto::HealResponse>},
    {Response::REALTIME_PAYLOAD_SYNC, Read<Proto::RealtimePayloadSync>},
    {Response::REALTIME_RPS_VALUE_SYNC, Read<Proto::RealtimeRPSSync>},
    {Response::RPS_CHANGE_TEAM_RESPONSE, Read<Proto::RPSGameValue>},
    {Response::EMOTE_RESPONSE, Read<Proto::EmoteRequest>},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view unparsed(reinterpret_cast<const char*>(data), size);
    for (;;) {
        const TFYServer::FrameCut cut = TFYServer::CutFrame(unparsed);
        if (cut.status != TFYServer::FrameCut::Status::Complete) {
            return 0;
        }
        // A prefix may be longer than it needs to be, but the body framed anew must cut alike.
        const std::string framed = TFYServer::Frame(cut.body);
        const TFYServer::FrameCut again = TFYServer::CutFrame(framed);
        if (cut.size > unparsed.size() || again.status != TFYServer::FrameCut::Status::Complete ||
            again.body != cut.body || again.size != framed.size()) {
            std::abort();
        }
        unparsed.remove_prefix(cut.size);
        Proto::WrapMessage envelope;
        if (!envelope.ParseFromArray(cut.body.data(), static_cast<int>(cut.body.size()))) {
            return 0;
        }
        if (const auto payload = PAYLOADS.find(envelope.type()); payload != PAYLOADS.end()) {
            payload->second(envelope.data());
        }
    }
}
