/*
 * Holds the envelope types a worker accepts and decides what becomes of an envelope offered to it.
 * `handleMessage` tries the worker's own types first, then its children. An accepted envelope goes
 * straight to `onMessageReceived` while `IsListen` is true, and otherwise into a queue that
 * `getMessage` empties.
 */
#include "realtime/net/network_worker.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "realtime/net/network_manager.h"
#include "realtime/net/realtime.pb.h"

namespace TFYServer {

void NetworkWorker::registerWorker() {
    if (const Ref<NetworkManager> manager = NetworkManager::Instance()) {
        manager->registerWorker(this);
    }
}

void NetworkWorker::resignWorker() {
    if (const Ref<NetworkManager> manager = NetworkManager::Instance()) {
        manager->resignWorker(this);
    }
}

void NetworkWorker::registerMessage(int type, bool ignorelog) {
    typeList.insert(type);
    // A later registration without `ignorelog` does not bring the type's logging back.
    if (ignorelog) {
        ignoreLog.insert(type);
    }
}

bool NetworkWorker::NeedLog(int type) const {
    return !ignoreLog.contains(type);
}

bool NetworkWorker::handleMessage(const WrapMessage& msg) {
    if (!typeList.contains(msg.type())) {
        // Stops at the first child that takes it, searching that child's own children before the
        // next child.
        return std::ranges::any_of(childWorker, [&](const Ref<NetworkWorker>& child) {
            return child && child->handleMessage(msg);
        });
    }
    try {
        if (IsListen) {
            onMessageReceived(msg);
        } else {
            addMessage(msg);
        }
    } catch (const std::exception& error) {
        Log::Warning(Format("{0} failed on message {1}: {2}", getName(), msg.type(),
                            Strings::Printable(error.what())));
    }
    return true;
}

void NetworkWorker::addChild(Ref<NetworkWorker> child) {
    childWorker.push_back(child);
}

void NetworkWorker::removeChild(Ref<NetworkWorker> child) {
    std::erase(childWorker, child);
}

// Copies the envelope, since the caller's own may not outlast the call. Setting `IsListen` later
// does not replay the queue.
void NetworkWorker::addMessage(const WrapMessage& msg) {
    Log::Info(Format("PUSH message {0}", msg.type()));
    messageQueue.push_back(std::make_shared<const WrapMessage>(msg));
}

std::shared_ptr<const WrapMessage> NetworkWorker::getMessage() {
    if (messageQueue.empty()) {
        return nullptr;
    }
    std::shared_ptr<const WrapMessage> oldest = std::move(messageQueue.front());
    messageQueue.pop_front();
    return oldest;
}

}  // namespace TFYServer
