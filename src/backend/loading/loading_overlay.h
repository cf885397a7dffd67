#pragma once

#include "engine/core/event.h"

/// Covers the screen while a backend call is under way.
class LoadingOverlay {
public:
    static constexpr const char* sceneName = "Loading Overlay";

    /// Runs `action` once the overlay is up, in place of any action still waiting for that.
    /// There is never more than one overlay, so one `Close` always clears the screen.
    static void ShowScene(Callback<> action = {});
    static void Close();
};
