/*
 * Trims, changes case and escapes text byte by byte, with fixed ASCII sets instead of the
 * locale's. `Trim` returns a view into the caller's characters, so it is valid only as long as
 * they are; the other conversions return new strings.
 */
#include "engine/core/strings.h"

namespace Strings {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    // For " ab " the first is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string Printable(std::string_view text) {
    constexpr char kDigits[] = "0123456789abcdef";
    constexpr unsigned char kLastC0 = 0x1f;
    constexpr unsigned char kDelete = 0x7f;
    // The controls from U+0080 to U+009F, as UTF-8 writes them.
    constexpr unsigned char kC1Lead = 0xc2;
    constexpr unsigned char kFirstC1 = 0x80;
    constexpr unsigned char kLastC1 = 0x9f;
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == kC1Lead && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= kFirstC1 && next <= kLastC1) {
                printable += "\\u00";
                printable += kDigits[next >> 4];
                printable += kDigits[next & 0xf];
                // The second byte is already written as part of the escape.
                ++i;
                continue;
            }
        }
        // Bytes from 0x80 up pass unchanged, which keeps letters beyond ASCII whole.
        if (byte > kLastC0 && byte != kDelete) {
            printable += static_cast<char>(byte);
        } else if (byte == '\n') {
            printable += "\\n";
        } else if (byte == '\t') {
            printable += "\\t";
        } else if (byte == '\r') {
            printable += "\\r";
        } else {
            printable += "\\x";
            printable += kDigits[byte >> 4];
            printable += kDigits[byte & 0xf];
        }
    }
    return printable;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            // Bytes of letters beyond ASCII lie outside A to Z, so they stay as they are and the
            // length does not change.
            letter += 'a' - 'A';
        }
    }
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        if (letter >= 'a' && letter <= 'z') {
            letter -= 'a' - 'A';
        }
    }
    return upper;
}

}  // namespace Strings
