#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "realtime/net/network_listener.h"

namespace TFYServer {

/// Takes received envelopes of the types it has registered, on the main loop.
class NetworkWorker : public Component {
public:
    /// While false, envelopes are queued for `getMessage` in place of being handled.
    bool IsListen = false;

    virtual std::string getName() const = 0;
    virtual void onMessageReceived(const WrapMessage&) {}
    virtual void registerWorker();
    virtual void resignWorker();

    void registerMessage(int type, bool ignorelog = false);
    bool NeedLog(int type) const;

    /// Whether this worker or one of its children took the envelope. One whose handler fails has
    /// still taken it.
    bool handleMessage(const WrapMessage& msg);

    void addChild(Ref<NetworkWorker> child);
    void removeChild(Ref<NetworkWorker> child);

    void addMessage(const WrapMessage& msg);
    /// The oldest queued envelope, or null.
    std::shared_ptr<const WrapMessage> getMessage();

private:
    std::set<int> typeList;
    std::set<int> ignoreLog;
    std::vector<Ref<NetworkWorker>> childWorker;
    std::deque<std::shared_ptr<const WrapMessage>> messageQueue;
};

}  // namespace TFYServer
