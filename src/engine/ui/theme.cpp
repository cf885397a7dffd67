/*
 * Looks colours up by name in the content's data, and finds or computes the darker partner of a
 * colour. Ink and the list of gradient pairs are read at first use and then kept, while a lookup
 * by name reads the data again.
 */
#include "engine/ui/theme.h"

#include <cmath>

#include "engine/content/content.h"
#include "engine/content/field_types.h"

namespace {

const Node& Colors() {
    return Content::Data("theme/colors");
}

std::vector<std::pair<Color, Color>> ReadGradients() {
    std::vector<std::pair<Color, Color>> gradients;
    for (const auto& [name, top] : Colors().Map()) {
        if (const Node& bottom = Colors()[name + "_deep"]) {
            gradients.emplace_back(ValueOf<Color>(top), ValueOf<Color>(bottom));
        }
    }
    return gradients;
}

}  // namespace

namespace Theme {

Color GetColor(std::string_view name) {
    return ValueOf<Color>(Colors().WithText(std::string(name)));
}

std::optional<Color> FindColor(std::string_view name) {
    try {
        return GetColor(name);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

Color Ink() {
    static const Color ink = GetColor("ink");
    return ink;
}

Color Deepen(Color color) {
    static const std::vector<std::pair<Color, Color>> gradients = ReadGradients();
    for (const auto& [top, bottom] : gradients) {
        // Alpha is left out of the match, so a faded theme colour still finds its partner, which
        // takes over the fade.
        if (top.WithAlpha(color.a) == color) {
            return bottom.WithAlpha(color.a);
        }
    }
    // The power lowers weak channels by a larger share than strong ones: 1 becomes 0.9, but 0.25
    // becomes about 0.11.
    const auto deepen = [](float channel) { return std::pow(Clamp01(channel), 1.5F) * 0.9F; };
    return {deepen(color.r), deepen(color.g), deepen(color.b), color.a};
}

}  // namespace Theme
