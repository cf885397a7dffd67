/*
 * Passes the gamer's incoming messages on to backend functions by their "type", and sends messages
 * to other players. SetEventHandler gives EventHandler to the gamer's event loop; from then on
 * each message is logged first and then looked up in one table of handlers. Both directions start
 * only with a logged-in gamer, and the outcome of a sending goes to the log alone.
 */
#include "backend/controllers/events_controller.h"

#include <map>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "services/cloud/gamer.h"

using Controller = BackendSystem::EventsController;

namespace {

using Handler = void (*)(const Bundle& message);

/// By a message's "type". The party's match object hears of joins, moves and departures itself.
const std::map<std::string, Handler> kHandlers = {
    {"kicked", BackendSystem::Kicked},
    {"friend request", BackendSystem::RegisterFriendRequest},
    {"friend accepted", BackendSystem::FriendAccepted},
    {"friend declined", BackendSystem::FriendDeclined},
    {"match.invite", BackendSystem::MatchInvitationEvent},
    {"match.join", nullptr},
    {"match.move", nullptr},
    {"match.leave", nullptr},
    {"user", BackendSystem::ReceiveUserEvent},
};

const char* KindOf(const Bundle& message) {
    if (message.IsObject()) {
        return "Object";
    }
    return message.IsList() ? "Array" : "Value";
}

}  // namespace

void Controller::SetEventHandler() {
    if (IsLoggedIn()) {
        gamer()->StartEventLoop(EventHandler);
    }
}

void Controller::EventHandler(const Bundle& message) {
    Log::Info(Format("Received event of type {0}: {1}", KindOf(message), message.ToJson()));
    // A list or a plain value has no "type" to look up, so it ends here, already logged.
    if (!message.IsObject()) {
        return;
    }
    const std::string type = message["type"].AsString();
    const auto handler = kHandlers.find(type);
    // A type missing from the table is logged as unknown, while one with a null handler, such as
    // "match.join", is known and passed over on purpose.
    if (handler == kHandlers.end()) {
        Log::Info("no handle for " + type);
    } else if (handler->second != nullptr) {
        handler->second(message);
    }
}

void Controller::SendEvent(const std::string& gamerId, const Bundle& message) {
    if (!IsLoggedIn()) {
        return;
    }
    gamer()->SendEvent(
        gamerId, message, [](const Bundle& answer) { Log::Info("Event sent: " + answer.ToJson()); },
        [](const CloudError& error) {
            Log::Warning("Could not send event: " + error.WithInformation());
        });
}
