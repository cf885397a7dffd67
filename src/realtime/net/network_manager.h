#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "foundation/objects/component_singleton.h"
#include "realtime/net/framing.h"
#include "realtime/net/network_listener.h"

class BuildNumberSO;

namespace TFYServer {

class EnvelopeLink;
class NetworkWorker;

/// Where the realtime server is. With neither an address nor a file, no connection is ever made.
class RealtimeSettings : public Asset {
public:
    /// A host name or a numeric address.
    std::string serverUrl;
    int port = 80;
    /// An https URL whose text, unless empty, replaces `serverUrl` at start-up.
    std::string addressFileUrl;
    /// Where a player whose game is too old is sent.
    std::string storePageUrl;
    FIELDS(serverUrl, port, addressFileUrl, storePageUrl)
};

/// The one connection to the realtime server, kept for the life of the app. It hands received
/// envelopes to its workers, keeps the link alive, and gets the player out of an online match
/// when the link is lost. It never reconnects of its own accord.
///
/// The intro scene places the template "templates/realtime". One that is made on demand has no
/// settings and stays offline.
class NetworkManager : public ComponentSingleton<NetworkManager> {
public:
    class GeneralWorker;
    class PingWorker;

    /// So that a flood cannot stall a frame.
    static constexpr int MAX_MESSAGE_PROCESS_PER_INTERVAL = 8;

    Ref<RealtimeSettings> settings;
    Ref<BuildNumberSO> buildNumber;
    FIELDS(settings, buildNumber)

    /// The last round trip in milliseconds, or -1 before the first.
    std::int64_t Ping = -1;

    NetworkManager();
    ~NetworkManager() override;

    /// False, too, when there is no manager.
    static bool IsConnected();

    /// Points the connection elsewhere, from its next `Connect` on: for tools, since the game
    /// itself takes the address from its settings when it starts.
    void UseServer(const std::string& host, int serverPort) {
        serverUrl = host;
        port = serverPort;
    }
    void Connect(Ref<NetworkListener> listener = nullptr);
    void Reconnect(Ref<NetworkListener> listener);
    void CloseConnection();

    /// With `isLockRequest`, further envelopes of this type are dropped until one of `unlockType`
    /// has arrived.
    void sendMessage(const WrapMessage& msg, bool isLockRequest = false, int unlockType = 0);
    /// From now on `handler` takes every envelope of `listenType`, ahead of the workers.
    void sendMessage(const WrapMessage& msg, Ref<NetworkMessageHandler> handler, int listenType);

    /// The first registered worker that lists a type takes it.
    void registerWorker(Ref<NetworkWorker> worker);
    void resignWorker(Ref<NetworkWorker> worker);

    static void ShowReconnectPopup();
    static void ShowDisconnectPopup(Callback<> onClose);
    /// Ends the online match, tells the player, and returns to the landing page.
    static void AbandonMatch();

    /// The device's clock in milliseconds since 1970 UTC.
    static std::int64_t CurrentTimeMillis();

    /// A payload's encoding, or with `isWrapper` a whole frame.
    template <class T>
    static std::string toData(const T& message, bool isWrapper) {
        const std::string body = message.SerializeAsString();
        return isWrapper ? Frame(body) : body;
    }

    /// Throws for bytes that are not a T.
    template <class T>
    static T parseData(const std::string& bytes) {
        T message;
        if (!message.ParseFromString(bytes)) {
            throw std::runtime_error("Received bytes that are not a " + message.GetTypeName());
        }
        return message;
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;

    Routine ConnectToPublishedAddress();
    void BeginConnect(Ref<NetworkListener> listener);
    void HandleConnectOutcome();
    void TellListener(bool isConnected);
    void DropConnection();
    void OnLinkLost();
    bool Write(const WrapMessage& msg);
    void progressMessage(const WrapMessage& msg);
    void unlockRequest(int responseType);
    bool OfferToListener(const WrapMessage& msg);
    bool OfferToWorkers(const WrapMessage& msg);
    void AwaitAnswerTo(int requestType);
    /// False for an answer that no request waits for, which is then dropped.
    bool TakeAnswer(int responseType);

    std::unique_ptr<EnvelopeLink> link;
    std::string serverUrl;
    int port = 0;
    Ref<NetworkListener> networkListener;
    bool isAwaitingReconnect = false;

    Ref<PingWorker> pingWorker;
    std::vector<Ref<NetworkWorker>> workersList;
    std::map<int, Ref<NetworkMessageHandler>> specialListeners;
    /// Each locked request type, to the response type that releases it.
    std::map<int, int> lockMap;
    /// And the reverse. A response releases only the first request that began to wait for it.
    std::map<int, int> unlockMap;
    /// Each answer that requests of this connection wait for, with how many wait.
    std::map<int, int> awaitedAnswers;
    /// In a party on the server, as this connection has told it.
    bool isInParty = false;
};

}  // namespace TFYServer

using TFYServer::NetworkManager;
