#pragma once

#include <string>
#include <string_view>

/// The comparison used for every character, skin, mode and currency key.
class StringExtensions {
public:
    /// Equal but for case and white space: "Orb Rush" is the same key as "ORBRUSH".
    static bool IsSameKey(std::string_view a, std::string_view b);
    /// Equal but for case.
    static bool IsSameKeyWhiteSpace(std::string_view a, std::string_view b);
    static std::string RemoveAllWhiteSpace(std::string_view text);
};

/// Converts between gamer ids, which are hexadecimal, and the shorter friend codes, in Base64.
/// A text that is not what it should be is warned about and gives an empty result.
class String_Extentions {
public:
    /// The bytes that the digits spell. A trailing odd digit is ignored.
    static std::string HexStringToHex(std::string_view hex);
    static std::string HexStringToBase64String(std::string_view hex);
    /// Lower-case digits. White space in the code, as left by copying it, is ignored.
    static std::string Base64StringToHexString(std::string_view base64);
};

class IntToStringExtensions {
public:
    /// "+30", "+0", "-5".
    static std::string AddOffsetPrefix(int number);
    /// "1st", "12th", "23rd"; a number below 1 stays bare.
    static std::string AddOrdinal(int number);
};
