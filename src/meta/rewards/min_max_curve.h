#pragma once

#include <vector>

class Node;

/// A number that may depend on time and on chance. Content writes one of:
///
///     0.4                          a constant
///     {0: 0, 0.3: 1}               a curve through these points
///     [80, 160]                    anything between two constants, or between two curves
class MinMaxCurve {
public:
    MinMaxCurve(float constant = 0) : least{{0, constant}}, most(least) {}

    /// `blend` leads from the lower bound, at 0, to the upper, at 1.
    float Evaluate(float time, float blend = 1) const;
    /// At time 0, with a fresh blend.
    float Draw() const;

    void Read(const Node& node);

private:
    struct Key {
        float time = 0;
        float value = 0;
    };
    using Curve = std::vector<Key>;

    static Curve ReadCurve(const Node& node);
    static float ValueAt(const Curve& curve, float time);

    Curve least;
    Curve most;
};
