#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"

class BackendSystem::UserGameModesViewer {
public:
    /// The key of the selected mode.
    static const std::string& GetSelected();
    /// Whether that is the event mode, Payload.
    static bool IsEvent();
    /// Whether the mode with this key is the event mode: the one place that says which it is.
    static bool IsEvent(std::string_view key);
};
