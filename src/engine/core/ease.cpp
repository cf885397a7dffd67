/*
 * Computes easing curves from one formula per family. Only the In form is written out; Eased works
 * out family and form from the enumerator's position and mirrors the curve for the other two. The
 * order of the Ease members is therefore part of the calculation, and a new family must come as a
 * full group of three.
 */
#include "engine/core/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace {

// Four pieces of one parabola. 7.5625 is 2.75 squared, so neighbouring arcs meet at 1: at t = 2 /
// 2.75 the second gives 0.25 + 0.75.
float BounceOut(float t) {
    const auto arc = [t](float centre, float lowest) {
        const float offset = t - centre / 2.75F;
        return 7.5625F * offset * offset + lowest;
    };
    if (t < 1 / 2.75F) {
        return arc(0, 0);
    }
    if (t < 2 / 2.75F) {
        return arc(1.5F, 0.75F);
    }
    return t < 2.5F / 2.75F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

float EaseIn(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::InBack:
            // With `overshoot` 0 this is plain t cubed; larger values dip further below 0 first.
            return t * t * (t + 1.70158F * overshoot * (t - 1));
        case Ease::InElastic:
            // The blend moves to 1 as t nears 1, so the curve ends at 1 whatever `overshoot` is.
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3F) *
                   glm::mix(overshoot, 1.0F, std::pow(t, 16.0F));
        default:
            // InBounce lands here.
            return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    // The ends are returned exactly; InExpo, for one, would give about 0.001 at t = 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    // Each family is listed as In, Out, InOut; the latter two are mirrored from the first.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InQuad)) % 3;
    // OutCubic is 4 places after InQuad, so its form is 1, and one step back is InCubic.
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) {
        return EaseIn(family, t, overshoot);
    }
    if (form == 1) {
        return 1 - EaseIn(family, 1 - t, overshoot);
    }
    // Each half runs the In curve at double speed and half height; both give 0.5 in the middle.
    return t < 0.5F ? EaseIn(family, 2 * t, overshoot) / 2
                    : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}
