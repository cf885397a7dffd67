#pragma once

#include "engine/ui/placement.h"

/// Heavy is the game's display type; Plain is for long text.
enum class Typeface { Heavy, Plain };

/// What decides where a text's letters go.
struct TextStyle {
    Typeface face = Typeface::Heavy;
    float size = 36;
    /// A text too large for its box shrinks down to this size, and is cut with an ellipsis beyond.
    float minSize = 22;
    Align align = Align::Center;
    bool wrap = true;
    /// Off for what players wrote, so that a name cannot smuggle in tags or line breaks.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};
