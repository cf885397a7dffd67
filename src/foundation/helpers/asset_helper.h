#pragma once

#include "engine/content/content.h"

namespace AssetHelper {
/// The asset, or for a missing one a blank asset of its class, which all callers share.
template <class T>
Ref<T> NullSafeGet(const Ref<T>& asset) {
    static Ref<T> blank;
    if (!asset && !blank) {
        blank = Content::Create<T>();
    }
    return asset ? asset : blank;
}
}  // namespace AssetHelper
