#pragma once

#include <string>
#include <string_view>

/// White space and case as ASCII has them, whatever the locale.
namespace Strings {
std::string_view Trim(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Text from outside as it may be logged: each control character, which could forge a line or
/// drive a terminal, becomes an escape such as "\n", "\x1b" or "\u009b".
std::string Printable(std::string_view text);
}  // namespace Strings
