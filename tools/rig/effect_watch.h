#pragma once

#include "engine/core/bundle.h"

class PlayerHandler;
class Rig;

/// Watches, in a drawn match, how much of the player's own body the effects hide: the sparks,
/// clouds and trails over it and the flash of a hit on it. Every few frames, or every frame, it
/// draws the frame three times: as it is; without the effects and with the body in its resting
/// colours; and without the body. Where the last two differ is the body, and there a pixel of the
/// first that differs clearly from the second is hidden.
class EffectWatch {
public:
    /// Frames between two that are looked at, unless asked otherwise.
    static constexpr int kEvery = 30;

    /// Looks at one frame in `every`, and with `onHits` too at every frame in which the body shows
    /// the wash of a hit.
    explicit EffectWatch(int every = kEvery, bool onHits = false) : every(every), onHits(onHits) {}

    /// Call once after each frame of play, `frame` counting the match's frames; true when this
    /// frame's body is the most hidden yet, so that a picture of it can be taken.
    bool Update(Rig& rig, const PlayerHandler& player, int frame);
    Bundle Report() const;

private:
    int every;
    bool onHits;
    int frames = 0;
    int framesSeen = 0;
    int framesHalfHidden = 0;
    double hiddenSum = 0;
    double mostHidden = 0;
    int mostHiddenFrame = 0;
};
