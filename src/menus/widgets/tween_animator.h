#pragma once

#include "engine/content/asset.h"
#include "engine/core/ease.h"
#include "engine/scene/component.h"

namespace TumboFray::Animation {

class TweenAnimation : public Asset {
public:
    Ease type = Ease::OutBack;
    Vec3 startSize{0.5F, 0.5F, 1};
    float duration = 0.4F;
    float overshoot = 2;
    bool isIgnoreTimeScale = true;
    FIELDS(type, startSize, duration, overshoot, isIgnoreTimeScale)
};

/// Pops its object in whenever it is shown.
class TweenAnimator : public Component {
public:
    /// Without one it grows evenly from half size.
    OptionalRef<TweenAnimation> tweenAnimation;
    FIELDS(tweenAnimation)

private:
    void OnEnable() override;
};

}  // namespace TumboFray::Animation
