#pragma once

#include "engine/ui/paint/ui_mesh.h"
#include "engine/ui/text/text_layout.h"

struct TextPaint {
    /// Where the bottom left corner of the layout's box lies.
    Vec2 origin{0};
    Typeface face = Typeface::Heavy;
    Color color;
    bool isOutlined = false;
};

/// Fills an empty mesh with a text's letters and inline pictures. Needs an open display.
void AddText(UiMesh& mesh, const TextLayout& layout, const TextPaint& paint);
