#pragma once

#include "engine/core/event.h"

/// The developer panel's buttons that end a match at once. A mode that has them offers its win and
/// its loss as it starts; the panel stands above the match, and says from its own file, as the
/// program starts, where the offer goes.
namespace MatchCheats {

using Panel = void (*)(Callback<> win, Callback<> lose);

/// Where a mode's offer goes from now on: the panel's own file sets it once.
void SetPanel(Panel panel);
/// Hands the mode's win and loss to the panel, if the program has one.
void Offer(Callback<> win, Callback<> lose);

}  // namespace MatchCheats
