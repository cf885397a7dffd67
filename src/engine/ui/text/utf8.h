#pragma once

#include <string_view>

namespace Utf8 {

/// Takes the first character off a text that is not empty. A malformed byte gives U+FFFD.
char32_t Pop(std::string_view& text);

int Length(std::string_view text);

/// The first `count` characters.
std::string_view Prefix(std::string_view text, int count);

}  // namespace Utf8
