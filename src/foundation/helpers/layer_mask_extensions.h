#pragma once

#include <bit>

#include "engine/scene/layer.h"

namespace LayerMaskExtensions {
/// The layer of a mask that holds exactly one; any other mask gives the default layer, 0.
inline int GetFirstActiveLayer(LayerMask mask) {
    return std::has_single_bit(mask.value) ? std::countr_zero(mask.value) : 0;
}
}  // namespace LayerMaskExtensions
