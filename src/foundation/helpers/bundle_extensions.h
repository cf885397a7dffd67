#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bundle_fields.h"

/// Safe reads of the backend's answers. Include this from source files only.
///
/// A `TryGet` of a member that is not there warns, gives false and leaves `value` as it is. A
/// member of another kind counts as there, and reads as empty, 0 or false.
namespace BundleExtensions {
bool TryGetBundle(const Bundle& bundle, std::string_view key, Bundle& value);
bool TryGetString(const Bundle& bundle, std::string_view key, std::string& value);
bool TryGetBool(const Bundle& bundle, std::string_view key, bool& value);
bool TryGetInt(const Bundle& bundle, std::string_view key, int& value);
bool TryGetList(const Bundle& bundle, std::string_view key, Bundle::List& value);

/// The member, or an empty object without a warning.
Bundle GetBundle(const Bundle& bundle, std::string_view key);

std::vector<std::string> ConvertToStringList(const Bundle& list);
inline std::vector<std::string> ConvertToStringArray(const Bundle& list) {
    return ConvertToStringList(list);
}

template <class T>
T ConvertJsonBundle(const Bundle& bundle) {
    return FromBundle<T>(bundle);
}

template <class T>
Bundle ConvertToJsonBundle(const T& record) {
    return ToBundle(record);
}
}  // namespace BundleExtensions

namespace DictionaryHelper {
/// One "key: value" line for each member of an object.
std::string DebugTable(const Bundle& dictionary);
}  // namespace DictionaryHelper
