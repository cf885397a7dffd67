#pragma once

#include "engine/content/asset.h"
#include "engine/core/ease.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

class Entity;

/// The arc of something thrown: up to a height above the floor, and down onto it.
struct DropHop {
    float duration = 0;
    float height = 0;
    Ease along = Ease::Linear;
    Ease up = Ease::Linear;
    Ease down = Ease::Linear;

    /// The height of `landing` is ignored.
    void Throw(Ref<Entity> object, Vec3 landing, Callback<> onLanded) const;
};

/// How orbs and power packs move when they are thrown and when they are taken.
class OrbData : public Asset {
public:
    /// The reach of a throw at a knock-out.
    float minDropDistance = 1;
    float maxDropDistance = 2;
    /// Seconds of a throw, and of a taken orb's glide to its collector.
    float orbDropDuration = 1;
    /// The height of a throw, and of a taken orb's leap.
    float orbDropYDistance = 5;
    Ease tweenType = Ease::Linear;
    Ease orbDropYUpTweenType = Ease::Linear;
    Ease orbDropYDownTweenType = Ease::Linear;
    /// The leap: its seconds, and the eases and scales of its two halves.
    float orbTakeDuration = 1;
    Ease orbDropYUpTakeTweenType = Ease::Linear;
    Ease orbDropYDownTakeTweenType = Ease::Linear;
    float orbTakeUpScale = 1.2F;
    float orbTakeDownScale = 0.5F;
    /// Seconds from a pickup until the object is gone.
    float orbDestroyDelay = 1;
    FIELDS(minDropDistance, maxDropDistance, orbDropDuration, orbDropYDistance, tweenType,
           orbDropYUpTweenType, orbDropYDownTweenType, orbTakeDuration, orbDropYUpTakeTweenType,
           orbDropYDownTakeTweenType, orbTakeUpScale, orbTakeDownScale, orbDestroyDelay)

    DropHop Hop() const {
        return {orbDropDuration, orbDropYDistance, tweenType, orbDropYUpTweenType,
                orbDropYDownTweenType};
    }
};
