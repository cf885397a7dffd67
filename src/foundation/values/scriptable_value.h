#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/core/log.h"

/// One value that scenes and systems share: whoever writes it changes it for every holder, without
/// notice, until the game ends. A kind for a record is declared beside that record.
template <class T>
class ScriptableValue : public Asset {
public:
    using Value = T;

    T value{};
    FIELDS(value)
};

class BoolValue : public ScriptableValue<bool> {};
class IntValue : public ScriptableValue<int> {};
class FloatValue : public ScriptableValue<float> {};
class StringValue : public ScriptableValue<std::string> {};

/// For value assets that may be missing, which is warned about.
namespace ScriptableValueExtenstions {

template <class Holder>
typename Holder::Value GetValue(const Ref<Holder>& asset, typename Holder::Value fallback = {}) {
    if (!asset) {
        Log::Warning("Cannot read a missing " + NameOf(typeid(Holder)));
        return fallback;
    }
    return asset->value;
}

template <class Holder>
void SetValue(const Ref<Holder>& asset, typename Holder::Value value) {
    if (!asset) {
        Log::Warning("Cannot write a missing " + NameOf(typeid(Holder)));
        return;
    }
    asset->value = std::move(value);
}

}  // namespace ScriptableValueExtenstions
