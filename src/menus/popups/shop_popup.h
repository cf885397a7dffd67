#pragma once

#include "engine/scene/routine.h"

/// Decides when the offer popup appears: once on each device, some matches and a week in.
class ShopPopup {
public:
    static constexpr const char* TICK_KEY = "SHOP_POPUP_TICK";
    static constexpr const char* GOAL_KEY = "SHOP_POPUP_GOAL";
    static constexpr const char* TRIGGERED_KEY = "SHOP_POPUP_TRIGGERED";

    /// Counts a finished match.
    static void Tick();
    /// The number of matches: drawn on first use, and the same from then on.
    static int GetGoalValue();

    /// Shows the popup after a moment, if its time has come.
    static Routine ValidatingTrigger();
    static void ShowPopup();

private:
    static int SetGoalValue();
    static bool IsDue();
};
