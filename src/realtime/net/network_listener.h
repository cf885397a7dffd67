#pragma once

namespace Proto {
class WrapMessage;
}

namespace TFYServer {

using Proto::WrapMessage;

/// Observes connection attempts.
class NetworkListener {
public:
    virtual ~NetworkListener() = default;
    virtual void onWillConnect() = 0;
    virtual void onConnected(bool result) = 0;
    virtual void onMessageSent(bool result) = 0;
};

/// Takes every envelope of one type, ahead of the workers.
class NetworkMessageHandler {
public:
    virtual ~NetworkMessageHandler() = default;
    virtual void handleMessage(const WrapMessage& msg) = 0;
};

}  // namespace TFYServer
