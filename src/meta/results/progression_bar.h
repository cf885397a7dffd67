#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "meta/results/rank_value.h"

class Animator;
class CharacterProgressionHUD;
class SfxSO;

struct ProgressionBar {
    Ref<CharacterProgressionHUD> characterProgressionHUD;
    /// Has a state "rank_up".
    Ref<Animator> animation;
    /// Seconds of rest before the bar moves, at each rank-up, and at its goal.
    float delay = 0.125F;
    float rankUpDelay = 0.444F;
    float finishDelay = 0.444F;
    FIELDS(characterProgressionHUD, animation, delay, rankUpDelay, finishDelay)

    void SetGauge(float normalizedValue) const;
    void SetRank(int value) const;
    void SetPower(int value) const;
    void SetProgressionText(std::string_view text) const;
    void RankUp() const;
};

/// A rank bar for any screen: its component calls `Init`, then starts `FillingProgression`.
struct ResultPageProgressionBar {
    Ref<SfxSO> progressBarMoveSound;
    Ref<SfxSO> rankUpSound;
    Ref<IncrementTable> mmrToRank;
    ProgressionBar progressionBar;
    FIELDS(progressBarMoveSound, rankUpSound, mmrToRank, progressionBar)

    RankValue rankValue;

    /// Shows the selected character as the cache has it.
    void Init();
    /// Moves one point a frame.
    Routine FillingProgression(int currMmr, int goalMmr);
    /// Shows a rating, and tells whether it is the one that reaches the next rank.
    bool FillTick(int currMmr);
};
