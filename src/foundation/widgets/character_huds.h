#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;
class Slider;

/// A character's rank, power and rating. Whatever a screen leaves out is skipped.
class CharacterProgressionHUD : public Component {
public:
    OptionalRef<Label> rank;
    OptionalRef<Label> power;
    OptionalRef<Label> mmr;
    OptionalRef<Slider> mmrBar;
    FIELDS(rank, power, mmr, mmrBar)

    void SetRank(int value);
    void SetPower(int value);
    void SetMmr(int value);
    void SetFill(float normalizedValue);
};

/// The same operations on a panel that may be missing.
namespace CharacterProgressionHudExtensions {
void SetRank(Ref<CharacterProgressionHUD> hud, int value);
void SetPower(Ref<CharacterProgressionHUD> hud, int value);
void SetMmr(Ref<CharacterProgressionHUD> hud, int value);
void SetFill(Ref<CharacterProgressionHUD> hud, float normalizedValue);
}  // namespace CharacterProgressionHudExtensions

/// A character's experience bar, with an arrow while it can be upgraded.
class CharacterExpHUD : public Component {
public:
    OptionalRef<Label> exp;
    OptionalRef<Slider> expBar;
    OptionalRef<Entity> upgradeArrow;
    FIELDS(exp, expBar, upgradeArrow)

    void Refresh(float expRatio, const std::string& expFraction, bool isCanUpgrade);
    void Show();
};
