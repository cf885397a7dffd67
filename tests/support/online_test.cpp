#include "support/online_test.h"

#include <cstdlib>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/network_worker.h"
#include "realtime/net/realtime.pb.h"
#include "rig/prepared_account.h"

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

namespace {

constexpr const char* ONLINE_SCENES[] = {"CustomMultiGameScene", "Multiplayer_BattleRoyale",
                                         "Multiplayer_Payload", "Multiplayer_GameScene_RPS"};

/// The game's frames while a match server plays along; the server's states come every twelfth.
constexpr double FRAME_SECONDS = 0.005;

}  // namespace

OnlineMatchTest::OnlineMatchTest() {
    if (std::getenv("TUMBO_TEST_LOG")) {
        Log::SetTerminalLevel(Log::Level::Info);
    }
    Launch({.firstScene = ""});
    PrepareAccount(*rig);
    peer.SetFullHealth(RosterHealth());
    peer.KeepTimeByHand();
    rig->KeepOnlineTimeBy([this](double seconds) { Advance(seconds); });
    const auto settings = Content::Load<TFYServer::RealtimeSettings>("settings/realtime");
    settings->serverUrl = "127.0.0.1";
    settings->port = peer.Port();
    Play("login\nscene Landing Page\nwait 0.5");
    Instantiate(Content::Template("templates/realtime"));
    Await(NetworkManager::IsConnected);
}

void OnlineMatchTest::Await(const std::function<bool()>& condition) {
    AwaitInRealTime([&] {
        rig->GetEngine().Step(FRAME_SECONDS);
        Advance(FRAME_SECONDS);
        return condition();
    });
}

void OnlineMatchTest::Advance(double seconds) {
    // A tick takes every move that the game sent before it, and a state that falls due is handled
    // before the next frame, as a server on time and a game at its pace would have it, however
    // long the server's thread waits for a core.
    if (peer.IsTickDue(seconds) && NetworkManager::IsConnected()) {
        Deliver();
    }
    if (peer.Advance(seconds) > 0 && NetworkManager::IsConnected()) {
        Sync();
    }
}

void OnlineMatchTest::Deliver() {
    const int before = peer.CountOf(MARKER);
    Proto::WrapMessage marker;
    marker.set_type(MARKER);
    NetworkManager::Instance()->sendMessage(marker);
    // Nothing more comes through a link that the server has cut.
    const int own = MultiplayerController::Instance()->CurNetPlayer->NetID;
    AwaitInRealTime([&] {
        return peer.CountOf(MARKER) > before || !peer.HasClient(own) ||
               !NetworkManager::IsConnected();
    });
}

void OnlineMatchTest::Run(double seconds) {
    const double until = Time::PreciseUnscaledNow() + seconds;
    Await([&] { return Time::PreciseUnscaledNow() >= until; });
}

void OnlineMatchTest::Sync() {
    const Ref<MarkerWorker> worker = NetworkManager::Instance()->GetEntity()->Add<MarkerWorker>();
    worker->registerMessage(MARKER);
    worker->IsListen = true;
    worker->registerWorker();
    peer.SendToEveryone(MARKER, {});
    // Frames of no duration, in which no state falls due. A link that the server has cut
    // brings nothing more.
    AwaitInRealTime([&] {
        rig->GetEngine().Step(0);
        return worker->hasSeenMarker || !NetworkManager::IsConnected();
    });
    worker->resignWorker();
    worker->DestroyComponent();
}

Ref<BaseGameMode> OnlineMatchTest::PlayMatch(int wireMode, const std::string& character) {
    MessageHelper::SendMatchRequest("", character, wireMode, -1, false);
    Await([&] { return Scenes::IsLoaded(ONLINE_SCENES[wireMode]) && peer.IsPlaying(); });
    Ref<BaseGameMode> mode;
    Await([&] {
        mode = FindFirst<BaseGameMode>();
        return mode && !mode->playerList.empty() &&
               MultiplayerController::Instance()->gameStatus == MultiGameStatus::PLAYING;
    });
    return mode;
}

Ref<NetworkCharacterController> OnlineMatchTest::Local(const Ref<BaseGameMode>& mode) {
    return mode->FindPlayerWithID(MultiplayerController::Instance()->CurNetPlayer->NetID);
}

void Place(Proto::NVector2& vector, float x, float z) {
    vector.set_x(x);
    vector.set_y(z);
}
