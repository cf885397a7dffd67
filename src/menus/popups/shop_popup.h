#pragma once

#include "engine/scene/routine.h"

/// Decides when the offer popup appears: once on each device, some matches and a week in. The
/// matches are counted in `ShopPopupCount`.
class ShopPopup {
public:
    static constexpr const char* TRIGGERED_KEY = "SHOP_POPUP_TRIGGERED";

    /// Shows the popup after a moment, if its time has come.
    static Routine ValidatingTrigger();
    static void ShowPopup();

private:
    static bool IsDue();
};
