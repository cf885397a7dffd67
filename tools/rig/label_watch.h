#pragma once

#include "engine/core/bundle.h"
#include "engine/ui/area.h"

class PlayerHandler;

/// Watches, frame by frame, whether anything drawn over the player's own name or health bar hides
/// part of it (another's label, a number, a candy popup), whether another's label lies at full
/// strength across the player's body (or at all, unless all but gone), whether a number at full
/// strength lies on the body, whether an emote bubble lies on any label or number, and whether any
/// label lies on the HUD's texts, whether another's label that gave way stands clearly nearer
/// some third character than its own, whether two of the others' labels at full strength print
/// over each other; and how crowded the screen around the player is.
class LabelWatch {
public:
    /// Call once after each frame of play; true when the crowd around the player is the largest
    /// yet, so that a picture of it can be taken.
    bool Update(const PlayerHandler& player);
    Bundle Report() const;

private:
    int framesSeen = 0;
    int framesCovered = 0;
    int framesTouched = 0;
    int framesBodyCovered = 0;
    int framesBodyCrossed = 0;
    int framesNumberOnBody = 0;
    int framesBubbleOver = 0;
    int framesUnderHud = 0;
    int framesMisread = 0;
    int framesOverprinted = 0;
    float mostCrowded = 0;
};
