#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

/// The colours of content/theme/colors.yaml, for code.
namespace Theme {
/// A colour as content writes it: "red", "ink 0.5", "#ffe04a". Throws for an unknown name.
Color GetColor(std::string_view name);
std::optional<Color> FindColor(std::string_view name);

/// The colour of outlines and shadows.
Color Ink();

/// The lower end of a gradient that starts with `color`: the theme's `<name>_deep` for a theme
/// colour, else a darker and richer shade.
Color Deepen(Color color);
}  // namespace Theme
