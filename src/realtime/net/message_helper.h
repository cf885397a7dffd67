#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace TFYServer {

class NetworkMessageHandler;

/// The one place where realtime requests are built.
///
/// Without a connection a sender sends nothing, and during an online match it takes the player
/// back to the menu. A request that is marked as locked is dropped while an earlier one of its
/// kind still waits for its answer. Coordinates are on the ground plane unless there are three.
class MessageHelper {
public:
    static bool checkConnection();

    /// Locked. `buildVer` is digits and dots.
    static void SendMasterDataRequest(const std::string& buildVer);
    static void SendGuestRegister(const std::string& name, const std::string& gamerID);
    static void SendOnlineCheck(const std::vector<std::string>& gamerIDs,
                                Ref<NetworkMessageHandler> handler);
    static void SendUpdateGamerIDRequest(const std::string& gamerID);

    /// Locked.
    static void SendMatchRequest(const std::string& matchId, const std::string& characterId,
                                 int gameMode, int reservedTeamID, bool insistPlaying);
    static void SendCreateBotRequest(const std::string& matchId, const std::string& botName,
                                     const std::string& characterID);
    /// Locked.
    static void SendCreateMatchRequest(const std::string& characterId);
    static void SendLeaveRequest();
    static void SendPlayerReadyStatus(bool isReady);
    static void SendStartMatchRequest(const std::string& matchId);
    /// Locked.
    static void SendLoadedRequest();
    static void SendCreatePartyRequest(const std::string& partyID);
    static void SendJoinPartyRequest(const std::string& partyID);
    static void SendLeavePartyRequest(const std::string& partyID);
    static void SendPartyMatchRequest(const std::string& partyID, int gameMode);
    /// Locked.
    static void SendCancelMatchRequest();

    /// A negative `playerID` names nobody.
    static void SendMoveRequest(int tick, float x, float y, int playerID);
    static void SendMoveRequest(int tick, float x, float y, float z, int playerID);
    static void SendDashRequest(int tick, float x, float y);
    static void SendActionRequest(int tick, int abilityType, float dirX, float dirY, float endX,
                                  float endY, int playerID);
    static void SendEmoteRequest(int tick, int index, const std::string& key);
};

}  // namespace TFYServer

using TFYServer::MessageHelper;
