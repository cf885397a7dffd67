#pragma once

/// Decides after how many matches the offer popup may appear.
class ShopPopup {
public:
    static constexpr const char* GOAL_KEY = "SHOP_POPUP_GOAL";

    /// The number of matches: drawn on first use, and the same from then on.
    static int GetGoalValue();

private:
    static int SetGoalValue();
};
