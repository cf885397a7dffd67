#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>

#include "engine/core/enum_names.h"

namespace EnumParser {
/// The value that a member's exact name or a number stands for, or those of a comma-separated list
/// combined as flags. Anything else is warned about and gives nothing.
std::optional<int> Parse(std::string_view text, const EnumNames& names, const std::type_info& type);

template <class Enum>
Enum ParseToType(std::string_view text, Enum fallback) {
    const std::optional<int> value = Parse(text, EnumNames::Of<Enum>(), typeid(Enum));
    return value ? static_cast<Enum>(*value) : fallback;
}
}  // namespace EnumParser
