#include "support/online_test.h"

#include "engine/content/content.h"
#include "realtime/net/network_worker.h"

namespace {

/// A code that the protocol does not use, to mark a place in either stream.
constexpr int MARKER = 777'777;

class MarkerWorker : public TFYServer::NetworkWorker {
public:
    bool hasSeenMarker = false;

    std::string getName() const override { return "MarkerWorker"; }
    void onMessageReceived(const Proto::WrapMessage&) override { hasSeenMarker = true; }
};

}  // namespace

OnlineTest::OnlineTest() {
    Launch({.firstScene = ""});
    settings = Content::Load<TFYServer::RealtimeSettings>("settings/realtime");
    settings->port = peer.Port();
}

void OnlineTest::StartManager() {
    manager = Instantiate(Content::Template("templates/realtime"))->Get<NetworkManager>();
    rig->GetEngine().Step(0);
}

void OnlineTest::Connect() {
    settings->serverUrl = "127.0.0.1";
    StartManager();
    peer.Accept();
    Await(NetworkManager::IsConnected);
    rig->GetEngine().Step(0);
    versionCheck = peer.Receive().value();
}

void OnlineTest::Await(const std::function<bool()>& condition) {
    AwaitInRealTime([&] {
        rig->GetEngine().Step(0);
        return condition();
    });
}

void OnlineTest::Sync() {
    const Ref<MarkerWorker> worker = manager->GetEntity()->Add<MarkerWorker>();
    worker->registerMessage(MARKER);
    worker->IsListen = true;
    worker->registerWorker();
    peer.SendBytes(RealtimePeer::FrameOf(MARKER));
    Await([&] { return worker->hasSeenMarker; });
    worker->resignWorker();
    worker->DestroyComponent();
}

std::vector<Proto::WrapMessage> OnlineTest::Requests() {
    Proto::WrapMessage marker;
    marker.set_type(MARKER);
    manager->sendMessage(marker);
    std::vector<Proto::WrapMessage> requests;
    for (auto next = peer.Receive(); next.value().type() != MARKER; next = peer.Receive()) {
        requests.push_back(*next);
    }
    return requests;
}

std::vector<int> OnlineTest::RequestTypes() {
    std::vector<int> types;
    for (const Proto::WrapMessage& request : Requests()) {
        types.push_back(request.type());
    }
    return types;
}
