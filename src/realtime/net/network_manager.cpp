/*
 * Moves protobuf envelopes between the game and one realtime socket, and clears up when that
 * socket goes. `OnFrame` first takes the outcome of a connection attempt, then passes a few
 * received envelopes to `progressMessage`. There an envelope frees the request it unlocks, must be
 * awaited if it is a listed answer, and goes to a special handler or else to the first worker that
 * takes it. Sending fills the tables of locks and awaited answers that receiving empties, and
 * `DropConnection` clears them, so nothing waits on an earlier connection.
 */
#include "realtime/net/network_manager.h"

#include <algorithm>

#include <google/protobuf/stubs/logging.h>

#include "analytics/game/session_recorder.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/data/build_number_so.h"
#include "foundation/scene_names.h"
#include "foundation/widgets/message_boxes.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/match/multiplayer_ui_controller.h"
#include "realtime/match/network_util.h"
#include "realtime/net/connection_workers.h"
#include "realtime/net/envelope_link.h"
#include "realtime/net/message_codes.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/multiplayer_connection_message_box.h"
#include "services/net/https_request.h"

namespace TFYServer {

namespace {

Ref<NetworkManager> current;

/// The session's record samples the link's ping.
[[maybe_unused]] const bool kPingForAnalytics =
    (SessionRecorder::linkPing.Connect([] { return NetworkManager::Instance()->Ping; }), true);

/// The answers that are taken only while a request waits for them, by the request that asks.
/// One that nothing asked for could take the player anywhere, even out of the intro into a match.
const std::map<int, int> ANSWER_TO = {
    {RequestType::MASTER_DATA_REQUEST, ResponseType::MASTER_DATA_RESPONSE},
    {RequestType::MATCH_REQUEST, ResponseType::MATCH_RESPONSE},
    {RequestType::CREATEMATCH_REQUEST, ResponseType::MATCH_RESPONSE},
    {RequestType::SCENE_LOADED_REQUEST, ResponseType::START_GAME_RESPONSE},
    {RequestType::CANCEL_MATCHMAKING_REQUEST, ResponseType::CANCELMATCH_RESPONSE},
    {RequestType::PARTY_MATCH_REQUEST, ResponseType::PARTY_MATCH_RESPONSE},
};

/// The message library's complaints, such as of text that is not UTF-8, go to the log with the
/// game's own, and not straight to the terminal.
void LogForTheLibrary(google::protobuf::LogLevel, const char*, int, const std::string& message) {
    Log::Warning("A realtime message: " + Strings::Printable(message));
}

bool IsAnswer(int responseType) {
    return std::ranges::any_of(ANSWER_TO,
                               [&](const auto& pair) { return pair.second == responseType; });
}

}  // namespace

REGISTER(RealtimeSettings)
REGISTER(NetworkManager)

NetworkManager::NetworkManager() : link(std::make_unique<EnvelopeLink>()) {}
// Defined here, where `EnvelopeLink` is a complete type: the header only declares it, and
// `unique_ptr` cannot delete an incomplete type.
NetworkManager::~NetworkManager() = default;

bool NetworkManager::IsConnected() {
    return current && current->link->IsConnected();
}

std::int64_t NetworkManager::CurrentTimeMillis() {
    return TTimer::GetUTCTime();
}

void NetworkManager::OnCreate() {
    current = this;
    // Before any message is read.
    google::protobuf::SetLogHandler(LogForTheLibrary);
    entity->KeepAcrossScenes();
    // Needed before the first connect: `DropConnection`, with which each attempt begins, relies on
    // `pingWorker` being set.
    pingWorker = entity->Add<PingWorker>();
    entity->Add<GeneralWorker>();
}

void NetworkManager::OnStart() {
    if (!settings) {
        return;
    }
    serverUrl = settings->serverUrl;
    port = settings->port;
    if (!settings->addressFileUrl.empty()) {
        StartRoutine(ConnectToPublishedAddress());
    } else if (!serverUrl.empty()) {
        Connect();
    }
}

Routine NetworkManager::ConnectToPublishedAddress() {
    const HttpsRequest request(settings->addressFileUrl);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    const HttpsResponse& response = request.Response();
    // An HTTP error ends the start-up attempt, even if the settings hold an address. An error
    // found only in `response.error` is logged, and a blank body then leaves the settings' address
    // in force.
    if (response.IsHttpError()) {
        Log::Warning("CANNOT Pull server IP from S3");
        co_return;
    }
    if (!response.error.empty()) {
        Log::Warning("The realtime address file was not read: " +
                     Strings::Printable(response.error));
    }
    if (Strings::IsBlank(response.body)) {
        Log::Info("NO URL from S3, use local URL: " + serverUrl);
    } else {
        serverUrl = Strings::Trim(response.body);
        Log::Info("Detected URL from S3: " + Strings::Printable(serverUrl));
    }
    Connect();
}

void NetworkManager::Connect(Ref<NetworkListener> listener) {
    Log::Info(Format("Connecting to {0} with port {1} ...", Strings::Printable(serverUrl), port));
    BeginConnect(listener);
}

void NetworkManager::Reconnect(Ref<NetworkListener> listener) {
    if (!link->HasSocket()) {
        Connect(listener);
        return;
    }
    Log::Info("Reconnecting..");
    BeginConnect(listener);
}

// Starts an attempt and returns before its outcome is known, which `HandleConnectOutcome` picks up
// from `OnFrame`. The given listener replaces the earlier one, even when it is null. A throw from
// `Open` is the one failure reported from here, before the caller gets control back.
void NetworkManager::BeginConnect(Ref<NetworkListener> listener) {
    DropConnection();
    networkListener = listener;
    isAwaitingReconnect = false;
    if (listener) {
        listener->onWillConnect();
    }
    try {
        link->Open(serverUrl, port);
    } catch (const std::exception& error) {
        Log::Error(Strings::Printable(error.what()));
        TellListener(false);
    }
}

void NetworkManager::TellListener(bool isConnected) {
    if (networkListener) {
        Guard([&] { networkListener->onConnected(isConnected); });
    }
}

void NetworkManager::OnFrame() {
    HandleConnectOutcome();
    for (int handled = 0; handled < MAX_MESSAGE_PROCESS_PER_INTERVAL; ++handled) {
        const std::optional<WrapMessage> msg = link->TakeMessage();
        if (!msg) {
            return;
        }
        // Caught for each envelope, so that one whose handler throws does not hold up the rest. It
        // still counts towards the limit: 20 waiting envelopes take three frames, as 8, 8 and 4.
        try {
            progressMessage(*msg);
        } catch (const std::exception& error) {
            Log::Error(Strings::Printable(error.what()));
        }
    }
}

void NetworkManager::HandleConnectOutcome() {
    const EnvelopeLink::ConnectOutcome outcome = link->TakeConnectOutcome();
    if (outcome.result == NetworkResult::CONNECTED) {
        Log::Info("[NETWORK] Connected ...");
        pingWorker->OnConnect();
        TellListener(true);
        MessageHelper::SendMasterDataRequest(buildNumber->buildNumber);
    } else if (outcome.result == NetworkResult::FAILED) {
        Log::Info("[NETWORK] Disconnected ... " + Strings::Printable(outcome.error));
        Log::Error("Network result Exception called");
        // Stays set until `BeginConnect`, so the popup is asked for again in each later frame that
        // brings no new outcome.
        isAwaitingReconnect = true;
        TellListener(false);
    } else if (isAwaitingReconnect) {
        ShowReconnectPopup();
    }
}

/// The socket has probably died in the background, and a match has certainly gone on without us.
void NetworkManager::OnFocus(bool focused) {
    if (focused) {
        CloseConnection();
    }
}

// Closes the link and deals with the loss, unlike `DropConnection`, which only clears up. With no
// socket it does nothing, so no popup appears for a link that was not there.
void NetworkManager::CloseConnection() {
    if (!link->HasSocket()) {
        return;
    }
    DropConnection();
    Log::Info("[NETWORK] Disconnected ...");
    try {
        OnLinkLost();
    } catch (const std::exception& error) {
        Log::Error(Format("CloseConnection {0}", Strings::Printable(error.what())));
    }
}

// Clears what belongs to one connection, since its answers can no longer come. `specialListeners`
// and `workersList` are left alone, so handlers go on working after a reconnect.
void NetworkManager::DropConnection() {
    lockMap.clear();
    unlockMap.clear();
    awaitedAnswers.clear();
    isInParty = false;
    link->Close();
    pingWorker->OnClose();
}

// A player in a match is taken out of it and sees no reconnect popup. Otherwise a pending
// matchmaking falls back to single player, once, because the exchange clears the flag as it reads
// it, and the popup follows.
void NetworkManager::OnLinkLost() {
    if (MultiplayerController::IsPlayingMulti()) {
        AbandonMatch();
        return;
    }
    const Ref<MultiplayerUIController> matchmaking = MultiplayerUIController::Instance();
    if (matchmaking && std::exchange(matchmaking->IsAttemptingMatching, false)) {
        matchmaking->GoToSinglePlayer();
    }
    ShowReconnectPopup();
}

void NetworkManager::AbandonMatch() {
    MultiplayerController::Instance()->Reset();
    ShowDisconnectPopup({Owner::App(), [] { Scenes::Load(SceneNames::LANDING_PAGE); }});
}

void NetworkManager::ShowReconnectPopup() {
    MultiplayerConnectionMessageBox::Show();
}

void NetworkManager::ShowDisconnectPopup(Callback<> onClose) {
    AlertMessageBox::ShowScene("You have been disconnected", std::move(onClose));
}

// A locked type is dropped without a log line, even if this call asks for no lock itself. The lock
// is taken only after the write succeeds, because a request that never left would get no answer to
// release it.
void NetworkManager::sendMessage(const WrapMessage& msg, bool isLockRequest, int unlockType) {
    if (lockMap.contains(msg.type()) || !Write(msg)) {
        return;
    }
    if (isLockRequest) {
        lockMap.emplace(msg.type(), unlockType);
        unlockMap.emplace(unlockType, msg.type());
    }
}

void NetworkManager::sendMessage(const WrapMessage& msg, Ref<NetworkMessageHandler> handler,
                                 int listenType) {
    specialListeners[listenType] = handler;
    Write(msg);
}

// A failed send is treated as a lost link, so a call to `sendMessage` can itself end the match or
// raise the reconnect popup.
bool NetworkManager::Write(const WrapMessage& msg) {
    if (link->Send(msg)) {
        AwaitAnswerTo(msg.type());
        return true;
    }
    CloseConnection();
    Log::Error(Format("Message {0} could not be sent", msg.type()));
    return false;
}

void NetworkManager::registerWorker(Ref<NetworkWorker> worker) {
    std::erase(workersList, nullptr);
    workersList.push_back(worker);
}

void NetworkManager::resignWorker(Ref<NetworkWorker> worker) {
    std::erase(workersList, worker);
}

// Counts a request under the answer it expects. MATCH_REQUEST and CREATEMATCH_REQUEST both expect
// MATCH_RESPONSE, so sending both makes the count 2: `TakeAnswer` lets two through, erases the
// entry at 0 and refuses a third. Party requests change the flag as soon as they are sent, without
// waiting for the server to agree.
void NetworkManager::AwaitAnswerTo(int requestType) {
    if (const auto answer = ANSWER_TO.find(requestType); answer != ANSWER_TO.end()) {
        ++awaitedAnswers[answer->second];
    } else if (requestType == RequestType::CREATE_PARTY_REQUEST ||
               requestType == RequestType::JOIN_PARTY_REQUEST) {
        isInParty = true;
    } else if (requestType == RequestType::LEAVE_PARTY_REQUEST) {
        isInParty = false;
    }
}

bool NetworkManager::TakeAnswer(int responseType) {
    if (!IsAnswer(responseType)) {
        return true;
    }
    // Every member of a party hears of the match that one of them asks for.
    if (responseType == ResponseType::PARTY_MATCH_RESPONSE && isInParty) {
        return true;
    }
    const auto waiting = awaitedAnswers.find(responseType);
    if (waiting == awaitedAnswers.end()) {
        return false;
    }
    if (--waiting->second == 0) {
        awaitedAnswers.erase(waiting);
    }
    return true;
}

void NetworkManager::progressMessage(const WrapMessage& msg) {
    // Before the other checks, so that even an envelope about to be dropped frees its lock, and a
    // handler can send the same request again at once.
    unlockRequest(msg.type());
    if (!TakeAnswer(msg.type())) {
        Log::Warning(Format("DROP message {0}. No request waits for it.", msg.type()));
        return;
    }
    if (!OfferToListener(msg) && !OfferToWorkers(msg) && !workersList.empty()) {
        Log::Info(Format("DROP message {0}. NO ONE handle it.", msg.type()));
    }
}

void NetworkManager::unlockRequest(int responseType) {
    if (const auto waiting = unlockMap.extract(responseType)) {
        lockMap.erase(waiting.mapped());
    }
}

// Returns true even for a null handler: once a type has a special listener, its envelopes no
// longer reach the workers.
bool NetworkManager::OfferToListener(const WrapMessage& msg) {
    const auto found = specialListeners.find(msg.type());
    if (found == specialListeners.end()) {
        return false;
    }
    if (const Ref<NetworkMessageHandler> listener = found->second) {
        listener->handleMessage(msg);
    } else {
        Log::Info(Format("DROP message {0}. Lister is null", msg.type()));
    }
    return true;
}

bool NetworkManager::OfferToWorkers(const WrapMessage& msg) {
    // Only the worker that takes the envelope can change the list, and the loop ends with it.
    for (Ref<NetworkWorker> worker : workersList) {
        // `worker` is a copy of the list's entry, so it can still be asked for its name after the
        // handler has changed the list.
        if (worker && worker->handleMessage(msg)) {
            if (worker->NeedLog(msg.type())) {
                Log::Info(Format("{0} handles message {1}", worker->getName(), msg.type()));
            }
            return true;
        }
    }
    return false;
}

}  // namespace TFYServer
