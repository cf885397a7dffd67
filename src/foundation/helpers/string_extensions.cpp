/*
 * Compares keys loosely, converts ids between hexadecimal and Base64, and formats numbers for
 * display. Both conversions go through raw bytes held in a string. The Base64 routines share one
 * digit table and move bits through a small buffer, high bits first.
 */
#include "foundation/helpers/string_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace {

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerBase64Digit = 6;
constexpr int kBitsPerByte = 8;
/// Base64 comes in groups of this many digits; the last is filled up with '='.
constexpr size_t kBase64Group = 4;

/// Every white space character of Unicode, in UTF-8.
constexpr std::string_view kWhiteSpace[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\xc2\x85", "\u00a0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",   "\u2007", "\u2008",
    "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};

/// How many bytes of white space the text starts with: those of one character, or 0.
size_t LeadingWhiteSpace(std::string_view text) {
    // Visible ASCII is settled without searching the table. The text must not be empty, as `front`
    // needs a character.
    if (text.front() > ' ' && text.front() <= '~') {
        return 0;
    }
    const auto found = std::ranges::find_if(
        kWhiteSpace, [&](std::string_view space) { return text.starts_with(space); });
    return found == std::end(kWhiteSpace) ? 0 : found->size();
}

char Lower(char letter) {
    // Only ASCII letters change, whatever the locale; other bytes compare as they are.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    // The remainder by 64 keeps the lowest six bits, so bits already written may stay in `pending`
    // above them.
    const auto digit = [](unsigned bits) { return kBase64Digits[bits % kBase64Digits.size()]; };
    for (const unsigned char byte : bytes) {
        pending = pending << kBitsPerByte | byte;
        pendingBits += kBitsPerByte;
        while (pendingBits >= kBitsPerBase64Digit) {
            pendingBits -= kBitsPerBase64Digit;
            text += digit(pending >> pendingBits);
        }
    }
    if (pendingBits > 0) {
        // Left-over bits are filled with zeros on the right. The single byte 0x4D gives "T" from
        // its first six bits, then "Q" from the last two, and padding makes it "TQ==".
        text += digit(pending << (kBitsPerBase64Digit - pendingBits));
    }
    while (text.size() % kBase64Group != 0) {
        text += '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % kBase64Group != 0) {
        return std::nullopt;
    }
    // At most two '=' are removed; any other fails the digit search below.
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char digit : text) {
        const size_t bits = kBase64Digits.find(digit);
        if (bits == std::string_view::npos) {
            return std::nullopt;
        }
        pending = pending << kBitsPerBase64Digit | static_cast<unsigned>(bits);
        pendingBits += kBitsPerBase64Digit;
        if (pendingBits >= kBitsPerByte) {
            pendingBits -= kBitsPerByte;
            // The cast keeps the lowest eight bits. Bits left after the last whole byte are
            // dropped: "TQ" holds 12 bits and gives one byte.
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    return bytes;
}

const char* OrdinalSuffix(int number) {
    // 11, 12 and 13 are exceptions to the last-digit rule in every hundred, so 112 gets "th" while
    // 22 gets "nd".
    if (number % 100 >= 11 && number % 100 <= 13) {
        return "th";
    }
    constexpr const char* kByLastDigit[] = {"th", "st", "nd", "rd"};
    return number % 10 <= 3 ? kByLastDigit[number % 10] : "th";
}

}  // namespace

bool StringExtensions::IsSameKey(std::string_view a, std::string_view b) {
    // Identical keys match at once, without building the two stripped copies.
    return a == b || IsSameKeyWhiteSpace(RemoveAllWhiteSpace(a), RemoveAllWhiteSpace(b));
}

bool StringExtensions::IsSameKeyWhiteSpace(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string StringExtensions::RemoveAllWhiteSpace(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const size_t space = LeadingWhiteSpace(text);
        if (space == 0) {
            kept += text.front();
        }
        // Other characters are kept byte by byte. No white space entry begins with a UTF-8
        // continuation byte, so a match cannot start inside a longer character.
        text.remove_prefix(std::max<size_t>(space, 1));
    }
    return kept;
}

std::string String_Extentions::HexStringToHex(std::string_view hex) {
    std::string bytes;
    // Adding to `i` avoids `size() - 2`, which would wrap round for a text shorter than two.
    for (size_t i = 0; i + 2 <= hex.size(); i += 2) {
        unsigned char byte = 0;
        const char* end = hex.data() + i + 2;
        // Both digits must be used up: "4g" stops after the 4 and the whole text is refused.
        if (std::from_chars(hex.data() + i, end, byte, 16).ptr != end) {
            Log::Warning(Format("'{0}' is not hexadecimal", hex));
            return {};
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string String_Extentions::HexStringToBase64String(std::string_view hex) {
    return EncodeBase64(HexStringToHex(hex));
}

std::string String_Extentions::Base64StringToHexString(std::string_view base64) {
    const auto bytes = DecodeBase64(StringExtensions::RemoveAllWhiteSpace(base64));
    if (!bytes) {
        Log::Warning(Format("'{0}' is not Base64", base64));
        return {};
    }
    std::string hex;
    for (const unsigned char byte : *bytes) {
        // Two digits for each byte, so 0x0A becomes "0a" and the pairs stay aligned when read
        // back.
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

std::string IntToStringExtensions::AddOffsetPrefix(int number) {
    return fmt::format("{:+}", number);
}

std::string IntToStringExtensions::AddOrdinal(int number) {
    // The check also keeps negative numbers from indexing the suffix table below its start.
    return std::to_string(number) + (number > 0 ? OrdinalSuffix(number) : "");
}
