/*
 * Two workers look after the connection to the server. One sends pings, with at most one
 * unanswered at a time, and closes the connection once the last ping is too old. The other reads
 * the server's verdict on this client's version and then either registers the player or shows an
 * alert.
 */
#include "realtime/net/connection_workers.h"

#include "backend/backend_system.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/widgets/message_boxes.h"
#include "realtime/net/message_codes.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/realtime.pb.h"
#include "services/device/device.h"

namespace TFYServer {

namespace {

constexpr float PING_INTERVAL = 5;
/// The first ping comes this much sooner than the others.
constexpr float FIRST_PING_HEAD_START = 1;
/// Counted from the last ping sent, so it must stay above the interval.
constexpr std::int64_t TIMEOUT_MILLISECONDS = 10'000;

constexpr int VERSION_ACCEPTED = 0;
constexpr int VERSION_OUT_OF_DATE = 3;

}  // namespace

void NetworkManager::PingWorker::OnStart() {
    registerMessage(ResponseType::PING_RESPONSE, true);
    IsListen = true;
    registerWorker();
}

void NetworkManager::PingWorker::OnConnect() {
    isWatching = true;
    canSendPing = true;
    // Starts the timeout afresh, since a time left over from an earlier connection could close the
    // new one in its first frame.
    lastTime = CurrentTimeMillis();
    // Starting at 1 of the 5 seconds, the first ping leaves after about 4.
    waitTime = FIRST_PING_HEAD_START;
}

void NetworkManager::PingWorker::OnClose() {
    isWatching = false;
}

void NetworkManager::PingWorker::OnFrame() {
    if (!isWatching) {
        return;
    }
    // Unscaled, or the link would time out while a finished match holds time still.
    waitTime += Time::UnscaledDelta();
    if (canSendPing && waitTime >= PING_INTERVAL) {
        SendPing();
    }
    // An answer does not move lastTime; it only allows the next ping, which does. While answers
    // come promptly, lastTime is renewed about every 5 seconds. Without an answer canSendPing
    // stays false, nothing renews it, and the link is closed some 10 seconds after the lost ping.
    if (CurrentTimeMillis() - lastTime > TIMEOUT_MILLISECONDS) {
        Get<NetworkManager>()->CloseConnection();
    }
}

void NetworkManager::PingWorker::SendPing() {
    canSendPing = false;
    waitTime = 0;
    lastTime = CurrentTimeMillis();
    Get<NetworkManager>()->sendMessage(WrapMessage());
}

void NetworkManager::PingWorker::onMessageReceived(const WrapMessage&) {
    const Ref<NetworkManager> manager = Get<NetworkManager>();
    // lastTime is still the sending time of the ping being answered, because SendPing blocks
    // further pings until canSendPing is set again below.
    manager->Ping = CurrentTimeMillis() - lastTime;
    Log::Info(Format("[Multiplayer][Ping] Online: {0}ms", manager->Ping));
    canSendPing = true;
}

void NetworkManager::GeneralWorker::OnStart() {
    registerMessage(ResponseType::MASTER_DATA_RESPONSE);
    IsListen = true;
    registerWorker();
}

void NetworkManager::GeneralWorker::onMessageReceived(const WrapMessage& msg) {
    switch (parseData<Proto::MasterDataResponse>(msg.data()).code()) {
        case VERSION_ACCEPTED:
            Log::Info("Master Data Received");
            // Registration waits for the accepting verdict; the other branches only show an alert
            // and send nothing.
            MessageHelper::SendGuestRegister(BackendSystem::DisplayName(),
                                             BackendSystem::GamerId());
            break;
        case VERSION_OUT_OF_DATE:
            AlertMessageBox::ShowScene("Your game is out of date. Please update your game",
                                       {this, &GeneralWorker::OpenStorePage});
            Log::Info("Server rejected due to Outdated Client");
            break;
        default:
            AlertMessageBox::ShowScene(
                "Cannot connect to server with unknown reason, please try again later");
            Log::Info("Fail Token when login to Multiplayer");
    }
}

void NetworkManager::GeneralWorker::OpenStorePage() {
    Device::Current().OpenUrl(Get<NetworkManager>()->settings->storePageUrl);
}

}  // namespace TFYServer
