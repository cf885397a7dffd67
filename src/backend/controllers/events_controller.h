#pragma once

#include "backend/backend_system.h"

/// Messages from other players and from the server.
class BackendSystem::EventsController {
public:
    /// Starts dispatching the gamer's messages, in place of any earlier loop.
    static void SetEventHandler();
    /// Runs the handler of the message's "type".
    static void EventHandler(const Bundle& message);
    /// Does nothing while nobody is logged in.
    static void SendEvent(const std::string& gamerId, const Bundle& message);
};
