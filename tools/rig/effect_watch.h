#pragma once

#include "engine/core/bundle.h"

class PlayerHandler;
class Rig;

/// Watches, in a drawn match, how much of the player's own body the effects hide: the sparks,
/// clouds and trails over it and the flash of a hit on it. Every few frames it draws the frame
/// three times: as it is; without the effects and with the body in its resting colours; and
/// without the body. Where the last two differ is the body, and there a pixel of the first that
/// differs clearly from the second is hidden.
class EffectWatch {
public:
    /// Frames between two that are looked at.
    static constexpr int kEvery = 30;

    /// Call once after each frame of play; true when this frame's body is the most hidden yet, so
    /// that a picture of it can be taken.
    bool Update(Rig& rig, const PlayerHandler& player);
    Bundle Report() const;

private:
    int frames = 0;
    int framesSeen = 0;
    int framesHalfHidden = 0;
    double hiddenSum = 0;
    double mostHidden = 0;
};
