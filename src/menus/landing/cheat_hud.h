#pragma once

#include "engine/scene/entity.h"

class Button;
class Label;

namespace Landing {

/// The landing page's developer panel. The page removes it, and nothing binds its buttons.
struct CheatHUD {
    OptionalRef<Entity> panel;
    OptionalRef<Button> minusButton;
    OptionalRef<Button> plusButton;
    OptionalRef<Button> chestButton;
    OptionalRef<Button> nextDayButton;
    OptionalRef<Button> toSaturdayButton;
    OptionalRef<Label> dayOfWeekText;
    FIELDS(panel, minusButton, plusButton, chestButton, nextDayButton, toSaturdayButton,
           dayOfWeekText)

    void Initialize() const {
        if (panel) {
            panel->Destroy();
        }
    }
};

}  // namespace Landing
