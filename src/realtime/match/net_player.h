#pragma once

#include <string>

namespace Proto {
class PlayerInfo;
}

struct NetClient {
    /// The server's id of this participant within the match.
    int NetID = -1;
    std::string Name = "None";
    bool IsLocalPlayer = false;
    bool IsReady = false;
    bool IsBot = false;
};

/// A participant of an online match. The controller and the participant's character share it.
struct NetPlayer : NetClient {
    NetPlayer() = default;
    explicit NetPlayer(const Proto::PlayerInfo& info);

    int Score = 0;
    std::string CharID;
    /// The server's team, counted from 0.
    int TeamID = 0;

    /// The team as gameplay counts it, from 1.
    int ClientTeamID() const { return TeamID + 1; }
};
