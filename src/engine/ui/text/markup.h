#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

/// A character or inline picture of a text, with what the tags around it ask for.
struct Letter {
    char32_t character = 0;
    /// Index into `Markup::sprites`, or -1 for a letter of a font.
    int sprite = -1;
    /// Links count from 0 in reading order; -1 outside any.
    int link = -1;
    float scale = 1;
    std::optional<Color> color;
};

/// A text with its tags read: `<sprite name=Coin>`, `<color=#f80>`, `<size=60%>` and `<link>`.
/// Anything else between angle brackets is ordinary text. Emoji count as sprites.
struct Markup {
    std::vector<Letter> letters;
    std::vector<std::string> sprites;

    /// Without `rich`, tags are ordinary text and control characters are spaces.
    static Markup Parse(std::string_view text, bool rich);

    /// The text as a reader would say it: tags dropped, sprites as "[Coin]".
    static std::string Strip(std::string_view text);
};
