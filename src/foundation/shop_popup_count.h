#pragma once

/// The matches that this device has finished towards the offer popup, and the number at which it
/// appears: drawn on first use, and the same from then on.
class ShopPopupCount {
public:
    static constexpr const char* TICK_KEY = "SHOP_POPUP_TICK";
    static constexpr const char* GOAL_KEY = "SHOP_POPUP_GOAL";

    /// Counts a finished match.
    static void Tick();
    static int Matches();
    static int GetGoalValue();

private:
    static int SetGoalValue();
};
