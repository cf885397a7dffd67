#pragma once

#include <vector>

#include "engine/core/math.h"

enum class NavPathStatus {
    Complete,
    /// The goal cannot be reached; the corners lead as close to it as one can get.
    Partial,
    None,
};

/// A way across the floor.
struct NavPath {
    NavPathStatus status = NavPathStatus::None;
    /// Where the way turns, beginning with the start point; all at y = 0, no two alike in a row.
    std::vector<Vec3> corners;

    bool IsComplete() const { return status == NavPathStatus::Complete; }
};
