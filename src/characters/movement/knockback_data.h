#pragma once

#include "engine/content/asset.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"

/// How a kind of push moves its victim.
struct WallKnockbackData {
    /// Units of the slide, unless a wall comes first. Too far and every push reaches a wall, so
    /// fights end at the first hit; too short and walls are out of reach and nobody is knocked out.
    float pushbackDistance = 0;
    /// Seconds for the full distance. Too long and the victim floats, easy to follow up; too short
    /// and the push is a jump cut. From 0.9 on, a push outlasts the flight of a knock-out.
    float pushbackDuration = 0;
    /// Units of the hop over the slide. Too high and the victim sails over low walls and bushes;
    /// at 0 it skids along the floor.
    float pushBackHeight = 0;
    /// Seconds that the victim stays stunned when the push slams it into a wall (and, for the
    /// abilities that strike with it, from the hit). Too long and a wall is a free knock-out;
    /// too short and the victim walks away before anybody can follow up.
    float stunDuration = 0;
    /// Of the slide, and of the two halves of the hop.
    Ease tweenType = Ease::Linear;
    Ease upEase = Ease::Linear;
    Ease downEase = Ease::Linear;
    FIELDS(pushbackDistance, pushbackDuration, pushBackHeight, stunDuration, tweenType, upEase,
           downEase)
};

class WallKnockbackSO : public Asset {
public:
    WallKnockbackData wallKnockback;
    FIELDS(wallKnockback)
};

/// One push.
struct KnockbackData : WallKnockbackData {
    KnockbackData() = default;
    /// `KnockbackData(direction, preset->wallKnockback, isClient, false)`
    KnockbackData(Vec3 direction, const WallKnockbackData& preset, bool isClient,
                  bool isRemovedOrb);
    KnockbackData(float x, float y, float z, float pushbackDistance, float pushbackDuration,
                  float pushBackHeight, float stunDuration, Ease tweenType, Ease upEase,
                  Ease downEase, bool isClient, bool isRemovedOrb);

    /// The direction. Its height is ignored, and its length scales the distance.
    float x = 0;
    float y = 0;
    float z = 0;
    /// The push is the local player's, and counts for the statistics and the screen's feedback.
    bool isClient = false;
    bool isRemovedOrb = false;
};
