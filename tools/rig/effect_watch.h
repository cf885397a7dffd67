#pragma once

#include <cstdint>

#include "engine/core/bundle.h"

class PlayerHandler;
class Rig;

/// Watches, in a drawn match, how much of the player's own body the effects hide: the sparks,
/// clouds and trails over it and the flash of a hit on it. Every few frames, or every frame, it
/// draws the frame three times: as it is; without the effects and with the body in its resting
/// colours; and without the body. Where the last two differ is the body, and there a pixel of the
/// first that differs clearly from the second is hidden.
/// It also watches how the body reads where other characters stand in front of it: drawn three
/// times more without the effects and without its being shown through, with the other characters,
/// without them, and without them and the body, where the first two differ on the body another
/// character is in front of it. There the body reads in its own colours where the second picture,
/// at rest, differs little from the fourth. Where the last two differ too, the body shows once the
/// others are gone: only they stand in front of it, and not a wall or a cart as well, where it
/// rightly reads as a silhouette.
class EffectWatch {
public:
    /// Frames between two that are looked at, unless asked otherwise.
    static constexpr int kEvery = 30;

    /// Looks at one frame in `every`, and with `onHits` too at every frame in which the body shows
    /// the wash of a hit.
    explicit EffectWatch(int every = kEvery, bool onHits = false) : every(every), onHits(onHits) {}

    /// What a frame looked at was the most of yet, so that a picture of it can be taken.
    struct Most {
        bool hidden = false;
        bool behindOthers = false;
    };

    /// Call once after each frame of play, `frame` counting the match's frames.
    Most Update(Rig& rig, const PlayerHandler& player, int frame);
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
    int framesBehindOthers = 0;
    std::int64_t pixelsBehindOthers = 0;
    std::int64_t pixelsBehindOthersInOwnColours = 0;
    std::int64_t pixelsBehindOnlyOthers = 0;
    std::int64_t pixelsBehindOnlyOthersInOwnColours = 0;
    int mostBehindOthers = 0;
    int mostBehindOthersFrame = 0;
};
