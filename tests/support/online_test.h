#pragma once

#include "realtime/net/message_codes.h"
#include "realtime/net/network_manager.h"
#include "rig/realtime_peer.h"
#include "support/game_test.h"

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

class BaseGameMode;
class NetworkCharacterController;
namespace Proto {
class NVector2;
}

/// Sets a point of the floor as the wire carries it: its y is the world's z.
void Place(Proto::NVector2& vector, float x, float z);

/// A logged-in client of the game against the small match server, from the menu onwards.
class OnlineMatchTest : public GameTest {
protected:
    OnlineMatchTest();

    /// Runs short frames until the condition holds. The server's states come by the game's own
    /// clock, each handled before the next frame, so no result depends on the machine's speed.
    void Await(const std::function<bool()>& condition);
    /// Lets this much of the game's own time pass.
    void Run(double seconds);
    /// The server's side of a frame: its states that fall due in that much time.
    void Advance(double seconds);
    /// Returns once the game has handled everything that the server has sent so far.
    void Sync();
    /// Returns once the server has handled everything that the game has sent so far.
    void Deliver();
    /// Asks for a match of the mode, by its number on the wire, and waits until it is in play.
    Ref<BaseGameMode> PlayMatch(int wireMode, const std::string& character = "Tumbo");
    static Ref<NetworkCharacterController> Local(const Ref<BaseGameMode>& mode);

    LobbyPeer peer;
};
