/*
 * Drives the network manager against a peer in the same process, from the version check through
 * pings, locked requests and dispatch to the loss of the link. Probe stands in for both a worker
 * that takes envelopes and a listener that hears how a connection attempt ended. The peer's
 * answers go out as raw frames, and Sync or Await then runs the game until they have been handled.
 * RequestTypes hands over what has arrived since it was last asked, so its calls divide a test
 * into stages.
 */
#include "realtime/net/network_manager.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "foundation/scene_names.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/match/multiplayer_ui_controller.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/network_worker.h"
#include "services/device/desktop_device.h"
#include "support/ensure_scene.h"
#include "support/https_server.h"
#include "support/online_test.h"

using namespace TFYServer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes what it is given, as a worker or as an observer of connections.
class Probe : public NetworkWorker, public NetworkListener {
public:
    std::vector<int> types;
    std::vector<bool> results;
    bool fails = false;

    // Builds a probe that is registered for the given types. With an empty list it takes no
    // envelopes and serves just as a listener for Reconnect.
    static Ref<Probe> Taking(std::initializer_list<int> taken) {
        const Ref<Probe> probe = Entity::Create("Probe")->Add<Probe>();
        // An answer may well load a scene, as the lobby's answers do.
        probe->GetEntity()->KeepAcrossScenes();
        for (const int type : taken) {
            probe->registerMessage(type);
        }
        probe->IsListen = true;
        probe->registerWorker();
        return probe;
    }

    std::string getName() const override { return "Probe"; }
    void onMessageReceived(const WrapMessage& msg) override {
        // Noted before the throw, so that a failing probe still shows which envelopes reached it.
        types.push_back(msg.type());
        if (fails) {
            throw std::runtime_error("broken handler");
        }
    }
    void onWillConnect() override {}
    void onConnected(bool result) override { results.push_back(result); }
    void onMessageSent(bool) override {}
};

class NetworkManagerTest : public OnlineTest {
protected:
    void AnswerVersionCheck(int code) {
        Proto::MasterDataResponse answer;
        answer.set_code(code);
        peer.Send(ResponseType::MASTER_DATA_RESPONSE, answer);
        Sync();
    }

    // Opens a new connection and expects exactly one report, a success. The version check of that
    // connection is left unanswered for the caller.
    void Reconnect() {
        const Ref<Probe> listener = Probe::Taking({});
        manager->Reconnect(listener);
        peer.Accept();
        Await([&] { return !listener->results.empty(); });
        EXPECT_THAT(listener->results, ElementsAre(true));
    }
};

TEST_F(NetworkManagerTest, AsShippedItStaysOfflineWithoutAWord) {
    int lines = 0;
    Log::Observe([&](Log::Level, std::string_view) { ++lines; });
    StartManager();
    MessageHelper::SendUpdateGamerIDRequest("gamer");
    rig->GetEngine().SetSuspended(true);
    rig->GetEngine().SetSuspended(false);
    rig->Wait(20);
    // The observer refers to a local variable, so it is taken off before that goes out of scope.
    Log::Observe({});
    EXPECT_EQ(lines, 0);
}

TEST_F(NetworkManagerTest, ChecksItsVersionAndThenRegisters) {
    Connect();
    EXPECT_EQ(versionCheck.type(), RequestType::MASTER_DATA_REQUEST);
    // Code 0 accepts the version, and only then may the registration go out.
    AnswerVersionCheck(0);
    EXPECT_THAT(RequestTypes(), ElementsAre(RequestType::GUEST_REGISTER_REQUEST));
}

TEST_F(NetworkManagerTest, ARefusedVersionIsExplainedAndLeavesTheLinkOpen) {
    struct Browser : DesktopDevice {
        using DesktopDevice::DesktopDevice;
        // Notes the address instead of opening it; the comma makes the result true, as if a
        // browser had started.
        bool OpenUrl(const std::string& url) override { return opened.push_back(url), true; }
        std::vector<std::string> opened;
    };
    const auto browser = std::make_shared<Browser>(rig->DataFolder());
    Device::Install(browser);
    settings->storePageUrl = "https://localhost/tumbo";
    Connect();

    // Code 9 has no explanation of its own, and OK leads nowhere. Code 3 below means an outdated
    // game, and there OK opens the store page.
    AnswerVersionCheck(9);
    Play("until text Cannot connect to server with unknown reason\ntap OK\nwait 0.5");
    EXPECT_THAT(browser->opened, IsEmpty());
    // Each connection checks the version once, and only that check is answered.
    Reconnect();
    AnswerVersionCheck(3);
    Play("until text Your game is out of date\ntap OK");
    EXPECT_THAT(browser->opened, ElementsAre(settings->storePageUrl));
    EXPECT_THAT(RequestTypes(),
                testing::Not(testing::Contains(RequestType::GUEST_REGISTER_REQUEST)));
}

TEST_F(NetworkManagerTest, PingsWhileTimeStandsStillAndGivesUpOnSilence) {
    Connect();
    // Stops the game's time, as a pause would; the pings must keep to a clock that runs on.
    Time::SetScale(0);
    // The first ping is due 4 s after connecting: none at 3.9 s, one at 4.1 s. It is an envelope
    // with no field set, hence its size of 0.
    rig->Wait(3.9);
    EXPECT_THAT(Requests(), IsEmpty());
    rig->Wait(0.2);
    EXPECT_EQ(Requests().at(0).ByteSizeLong(), 0U);

    peer.SendBytes(RealtimePeer::FrameOf(ResponseType::PING_RESPONSE));
    Sync();
    // The ping left at about 4.0 s and its answer comes at about 4.1 s, which makes some 100 ms.
    EXPECT_NEAR(manager->Ping, 100, 20);

    // The second ping, at 9 s, is the last: it is never answered.
    rig->Wait(14.7);
    EXPECT_THAT(RequestTypes(), ElementsAre(RequestType::PING_REQUEST));
    rig->Wait(0.4);
    EXPECT_FALSE(NetworkManager::IsConnected());
    EXPECT_FALSE(peer.Receive());

    // A link given up is not opened again by itself, however long the wait.
    rig->Wait(60);
    EXPECT_FALSE(NetworkManager::IsConnected());
    Reconnect();
    rig->Wait(1);
    // Within the first second there is the version check but no ping, so the ping timer has
    // started afresh.
    EXPECT_THAT(RequestTypes(), ElementsAre(RequestType::MASTER_DATA_REQUEST));
}

TEST_F(NetworkManagerTest, ALockedRequestWaitsForItsAnswerOrANewConnection) {
    Connect();
    // Sends the same request twice and counts what arrives: 1 if the lock was free, as the first
    // send takes it, and 0 if it was still held.
    const auto cancelTwice = [&] {
        MessageHelper::SendCancelMatchRequest();
        MessageHelper::SendCancelMatchRequest();
        return std::ranges::count(RequestTypes(), RequestType::CANCEL_MATCHMAKING_REQUEST);
    };
    EXPECT_EQ(cancelTwice(), 1);
    EXPECT_EQ(cancelTwice(), 0);

    peer.SendBytes(RealtimePeer::FrameOf(ResponseType::CANCELMATCH_RESPONSE));
    Sync();
    EXPECT_EQ(cancelTwice(), 1);

    // The call above has left the lock held and unanswered, so the next 1 can only come from the
    // new connection.
    manager->CloseConnection();
    Reconnect();
    EXPECT_EQ(cancelTwice(), 1);
}

TEST_F(NetworkManagerTest, DispatchesAtMostEightEnvelopesAFrameInOrder) {
    Connect();
    const Ref<Probe> worker = Probe::Taking({50, 51, 52});
    std::vector<int> sent;
    std::string bytes;
    for (int i = 0; i < 100; ++i) {
        // The types run 50, 51, 52, 50 and so on, and one worker takes all three, so its list can
        // be compared with the whole order.
        bytes += RealtimePeer::FrameOf(sent.emplace_back(50 + i % 3));
    }
    peer.SendBytes(bytes);

    std::size_t before = 0;
    std::size_t mostInAFrame = 0;
    Await([&] {
        mostInAFrame = std::max(mostInAFrame, worker->types.size() - before);
        before = worker->types.size();
        return before == sent.size();
    });
    // Equality shows both that the limit holds and that a frame makes full use of it. The 100
    // envelopes thus need at least 13 frames.
    EXPECT_EQ(mostInAFrame, 8U);
    EXPECT_EQ(worker->types, sent);
}

TEST_F(NetworkManagerTest, OnlyTheFirstLivingTakerGetsAnEnvelopeAndBadOnesCostNothing) {
    struct Listener : Object, NetworkMessageHandler {
        void handleMessage(const WrapMessage&) override { ++count; }
        int count = 0;
    } listener;
    Connect();
    // Registered first for type 50 but destroyed, so it must be passed over.
    Probe::Taking({50})->GetEntity()->Destroy();
    const Ref<Probe> first = Probe::Taking({50, ResponseType::ONLINE_CHECK_RESPONSE});
    const Ref<Probe> second = Probe::Taking({50, 51});
    first->fails = true;
    // The request names its own listener, which must get the answer ahead of the worker registered
    // for that type.
    MessageHelper::SendOnlineCheck({"a"}, &listener);
    rig->Step();

    // In one write: an envelope whose handler throws, a type that nobody takes, a version answer
    // that cannot be parsed, the online check's answer, and a 51 whose arrival proves that none of
    // these stopped the dispatch.
    peer.SendBytes(RealtimePeer::FrameOf(50) + RealtimePeer::FrameOf(-99, "unknown") +
                   RealtimePeer::FrameOf(ResponseType::MASTER_DATA_RESPONSE, "\xff\xff") +
                   RealtimePeer::FrameOf(ResponseType::ONLINE_CHECK_RESPONSE) +
                   RealtimePeer::FrameOf(51));
    Sync();
    // A taker that throws has still used up its envelope: the second probe does not get the 50.
    EXPECT_THAT(first->types, ElementsAre(50));
    EXPECT_THAT(second->types, ElementsAre(51));
    EXPECT_EQ(listener.count, 1);
    // No registration is among the requests, so the broken version answer was not read as an empty
    // one with code 0.
    EXPECT_THAT(RequestTypes(), ElementsAre(RequestType::ONLINE_CHECK_REQUEST));
}

TEST_F(NetworkManagerTest, LosingTheLinkInAMatchLeadsBackToTheMenu) {
    EnsureScene(SceneNames::LANDING_PAGE);
    Connect();
    MultiplayerController::Instance()->ChangeGameStatus(MultiGameStatus::PLAYING);
    rig->GetEngine().SetSuspended(true);
    EXPECT_TRUE(NetworkManager::IsConnected());
    // The link outlasts the suspension itself and is dropped on resuming, which ends the match
    // before another frame runs.
    rig->GetEngine().SetSuspended(false);

    EXPECT_FALSE(MultiplayerController::IsPlayingMulti());
    Play("until text You have been disconnected\ntap OK\nuntil scene Landing Page");
}

TEST_F(NetworkManagerTest, LosingTheLinkWhileSearchingStartsALocalMatch) {
    EnsureScene(SceneNames::MATCHMAKING);
    Connect();
    // Set by hand, as no match request is sent here; the loss of the link must clear it.
    MultiplayerUIController::Instance()->IsAttemptingMatching = true;
    peer.HangUp();
    rig->UntilScene(SceneNames::MATCHMAKING);
    EXPECT_FALSE(MultiplayerUIController::Instance()->IsAttemptingMatching);
}

TEST_F(NetworkManagerTest, TellsItsListenerOfAnAttemptThatCannotStart) {
    StartManager();
    const Ref<Probe> listener = Probe::Taking({});
    manager->Reconnect(listener);
    // The failure is reported within the call to Reconnect, with no frame run in between.
    EXPECT_THAT(listener->results, ElementsAre(false));
}

// One answer of the server that publishes the address, the default address in the settings, and
// whether the manager should end up connected.
struct AddressFile {
    const char* name;
    const char* status;
    const char* body;
    const char* defaultAddress;
    bool connects;

    // Makes a failure name its case instead of printing the bytes of the struct.
    friend void PrintTo(const AddressFile& file, std::ostream* out) { *out << file.name; }
};

class AddressFileTest : public OnlineTest, public testing::WithParamInterface<AddressFile> {};

TEST_P(AddressFileTest, DecidesWhereToConnect) {
    HttpsServer server;
    server.Trust();
    settings->addressFileUrl = server.Serve(GetParam().status, GetParam().body);
    settings->serverUrl = GetParam().defaultAddress;
    // Atomic, since a log line may come from another thread.
    std::atomic<bool> gaveUp = false;
    Log::Observe([&](Log::Level, std::string_view line) {
        gaveUp = gaveUp || line.starts_with("CANNOT Pull server IP");
    });
    StartManager();
    // Ends on either result, so that the refused case need not run into a timeout.
    Await([&] { return gaveUp || NetworkManager::IsConnected(); });
    Log::Observe({});
    EXPECT_EQ(NetworkManager::IsConnected(), GetParam().connects);
}

// A published address wins over the default, and its line break must be dropped. An empty file
// falls back to the default. A refusal connects to neither, although both addresses given are the
// one that works.
INSTANTIATE_TEST_SUITE_P(
    , AddressFileTest,
    testing::Values(AddressFile{"Published", "200 OK", "127.0.0.1\n", "127.0.0.2", true},
                    AddressFile{"Empty", "200 OK", "", "127.0.0.1", true},
                    AddressFile{"Refused", "403 Forbidden", "127.0.0.1", "127.0.0.1", false}));

}  // namespace
