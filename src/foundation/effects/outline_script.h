#pragma once

#include "engine/render/drawable.h"

/// Gives a model a coloured outline: a larger copy of it, drawn with an outline material.
class OutlineScript : public Component {
public:
    Ref<Material> outlineMaterial;
    float outlineScaleFactor = 1.1F;
    Color outlineColor;
    FIELDS(outlineMaterial, outlineScaleFactor, outlineColor)

    /// Set on the first frame.
    Ref<Drawable> outlineRenderer;

    /// Makes the copy, as a child, and gives its renderer, still switched off.
    Ref<Drawable> CreateOutline(Ref<Material> material, float scaleFactor, Color color);

private:
    void OnStart() override;
};
