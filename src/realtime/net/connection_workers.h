#pragma once

#include <cstdint>

#include "realtime/net/network_manager.h"
#include "realtime/net/network_worker.h"

namespace TFYServer {

/// Keeps the link alive, measures its round trip, and closes it when the server falls silent.
class NetworkManager::PingWorker : public NetworkWorker {
public:
    std::string getName() const override { return "PingWorker"; }
    void onMessageReceived(const WrapMessage& msg) override;

    void OnConnect();
    void OnClose();

private:
    void OnStart() override;
    void OnFrame() override;
    void SendPing();

    /// From the frame that learns of a connection until it is closed.
    bool isWatching = false;
    /// False while a ping waits for its answer.
    bool canSendPing = false;
    /// When the last ping was sent, or the connection made.
    std::int64_t lastTime = 0;
    float waitTime = 0;
};

/// Acts on the server's verdict on this client's version.
class NetworkManager::GeneralWorker : public NetworkWorker {
public:
    std::string getName() const override { return "GeneralWorker"; }
    void onMessageReceived(const WrapMessage& msg) override;

private:
    void OnStart() override;
    void OpenStorePage();
};

}  // namespace TFYServer
