#pragma once

#include "engine/core/event.h"

/// Pays for the mission that the player has just completed in the selected mode.
class GameModeProgressionRewardHandler {
public:
    static constexpr int SEASONPOINTSREWARD = 100;

    /// Does nothing unless a reward is due. Otherwise it shows the reward's popup; once that is
    /// closed the points are stored, whatever becomes of the screen, and `onComplete` runs.
    static void Check(Callback<> onComplete);

private:
    static void Grant(const Callback<>& onComplete);
};
