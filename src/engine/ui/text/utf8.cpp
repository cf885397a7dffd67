/*
 * Decodes UTF-8 by taking characters off the front of a view. Counting and cutting repeat that
 * same step, so they agree on malformed text too.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace Utf8 {

char32_t Pop(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return replacement;
    }
    // The bytes C3 A9 start as 3 and end as 3 << 6 | 0x29, which is E9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; i++) {
        // The byte that does not fit stays in the text, so the next call starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return replacement;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); length++) {
        Pop(text);
    }
    return length;
}

std::string_view Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); i++) {
        Pop(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

}  // namespace Utf8
