#pragma once

#include <vector>

#include "foundation/objects/scene_singleton.h"

class Animator;
class Image;
class KillerReporterHudData;
class Label;
struct BattleRoyaleValue;

/// One opponent's portrait, which is crossed out when they are.
class BattleRoyalEliminatedCell : public Component {
public:
    Ref<Image> portrait;
    Ref<Animator> animator;
    FIELDS(portrait, animator)

    void CrossOut();
};

/// Shows who is still in a battle royale.
class BattleRoyaleHUD : public SceneSingleton<BattleRoyaleHUD> {
public:
    Ref<KillerReporterHudData> sprites;
    Ref<Label> text;
    Ref<Image> playerPortrait;
    std::vector<Ref<BattleRoyalEliminatedCell>> cells;
    FIELDS(sprites, text, playerPortrait, cells)

    /// Gives an opponent the next cell, while there are any.
    static void Register(BattleRoyaleValue& value);
    static void Eliminate(int opponentId);
    static void Refresh(int remaining);

private:
    void OnCreate() override { BecomeInstanceOrDestroy(this); }
    Ref<BattleRoyalEliminatedCell> Cell(int opponentId) const;

    int registerCount = 0;
};
