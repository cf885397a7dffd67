#pragma once

#include <string>
#include <string_view>

namespace ChestType {

/// 1 to 3 for "T1" to "T3", otherwise 0.
int GetTier(std::string_view text);

/// A tier's name in analytics events.
std::string GetString(int tier);

}  // namespace ChestType
