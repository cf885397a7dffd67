#pragma once

#include "realtime/net/message_codes.h"
#include "realtime/net/network_manager.h"
#include "support/game_test.h"
#include "support/realtime_peer.h"

/// The game with its realtime connection, and the test in the server's place. Game time stands
/// still while real bytes are awaited, so that no result depends on the machine's speed.
class OnlineTest : public GameTest {
protected:
    OnlineTest();

    /// Places the connection object as the intro does, with the settings as they are by then.
    void StartManager();
    /// Starts it, accepts its connection and takes its version check.
    void Connect();

    /// Runs frames of no duration until the condition holds.
    void Await(const std::function<bool()>& condition);
    /// Returns once the game has handled everything that the peer has sent so far.
    void Sync();
    /// Everything that the game has sent since the last call.
    std::vector<Proto::WrapMessage> Requests();
    std::vector<int> RequestTypes();

    RealtimePeer peer;
    Ref<TFYServer::RealtimeSettings> settings;
    Ref<NetworkManager> manager;
    Proto::WrapMessage versionCheck;
};
