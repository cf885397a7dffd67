#pragma once

#include "engine/core/event.h"
#include "foundation/objects/upward_link.h"

/// The developer panel's buttons that end a match at once. A mode that has them offers its win and
/// its loss as it starts; the panel stands above the match, and its own file connects it as the
/// program starts.
namespace MatchCheats {

struct Panel {
    /// Puts the mode's win and loss on the panel's buttons.
    void (*takeEnds)(Callback<> win, Callback<> lose) = nullptr;
};

inline constinit UpwardLink<Panel> panel{"a match's cheats in a program without their panel"};

/// Hands the mode's win and loss to the panel, if the program has one.
inline void Offer(Callback<> win, Callback<> lose) {
    if (panel.IsConnected()) {
        panel->takeEnds(std::move(win), std::move(lose));
    }
}

}  // namespace MatchCheats
