#pragma once

#include <string>

#include "characters/power_pack_type.h"
#include "engine/scene/component.h"

/// The bar over a character: its hit points, the time left of its stun and the numbers that float
/// up as it is hurt or healed. The character's stun handler drives it; the match's screens draw it.
class HitPointBar : public Component {
public:
    /// As a team, this marks the local player's own bar.
    static constexpr int TYPE_LOCAL_PLAYER = -1;

    /// Colours the bar by its team, unless a colour has been chosen. Only the first call counts.
    virtual void InitializeStunBar(int teamID) = 0;
    /// Free while the hit points stay the same.
    virtual void SetStunBar(float filledAmount, float currHP) = 0;
    /// From 0 to 1.
    virtual void SetTimer(float remainingTime) = 0;
    /// Floats a text up from the bar, in the style of healing or of damage. Texts that float at
    /// the same time start apart.
    virtual void CreateTextFeedback(const std::string& text, bool isAdd) = 0;
};

/// The row of power-ups that a character holds, which its power-up handler fills and the match's
/// screens draw.
class PowerupSlots : public Component {
public:
    virtual void Show(bool isShow) = 0;
    /// Ignores an index beyond the slots.
    virtual void DisplayPowerUp(int index, PowerPackType type) = 0;
};
