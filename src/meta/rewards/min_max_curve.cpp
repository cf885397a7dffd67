/*
 * Reads a constant, a curve or a pair of either from content, and evaluates it by blending between
 * a lower and an upper curve.
 */
#include "meta/rewards/min_max_curve.h"

#include <algorithm>

#include "engine/content/node.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

float MinMaxCurve::Evaluate(float time, float blend) const {
    return Lerp(ValueAt(least, time), ValueAt(most, time), blend);
}

float MinMaxCurve::Draw() const {
    return Evaluate(0, Random::Value());
}

void MinMaxCurve::Read(const Node& node) {
    if (!node.IsList()) {
        least = most = ReadCurve(node);
        return;
    }
    if (node.List().size() != 2) {
        node.Fail("a range is [least, most]");
    }
    least = ReadCurve(node.List()[0]);
    most = ReadCurve(node.List()[1]);
}

MinMaxCurve::Curve MinMaxCurve::ReadCurve(const Node& node) {
    if (!node.IsMap()) {
        // A bare number becomes a single point, which `ValueAt` returns for any time.
        return {{0, node.Float()}};
    }
    Curve curve;
    for (const auto& [time, value] : node.Map()) {
        curve.push_back({value.WithText(time).Float(), value.Float()});
    }
    if (curve.empty() || !std::ranges::is_sorted(curve, {}, &Key::time)) {
        node.Fail("a curve needs points, in order of time");
    }
    return curve;
}

float MinMaxCurve::ValueAt(const Curve& curve, float time) {
    // Finds the first point later than `time`, so the two neighbours never share a time and the
    // interpolation has a real span. For {0: 0, 0.3: 1}, 0.15 gives 0.5; times outside the curve
    // take the nearest end's value.
    const auto next = std::ranges::upper_bound(curve, time, {}, &Key::time);
    if (next == curve.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == curve.end()) {
        return last.value;
    }
    return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
}
