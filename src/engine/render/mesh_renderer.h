#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"

class Model;

/// Draws a model (docs/art.md), toon-shaded and inked, with its blob shadow. When it is created
/// it gives each rigid part of the model a child object of that name, which clips move or switch
/// off and which other objects can hang from.
class MeshRenderer : public Drawable {
public:
    Ref<Model> model;
    /// Multiplied into the model's colours.
    Color color;
    FIELDS_WITH_BASE(Drawable, model, color)

    bool HasProperty(std::string_view name) const override;
    void Draw(DrawList& list) const override;

    /// Makes the parts' objects now, for a component whose own created hook may come first.
    void CreateParts();

private:
    void OnCreate() override { CreateParts(); }
    std::optional<Mat4> PoseOf(int index) const;

    /// In the order of the model's parts; empty until they are made.
    std::vector<Ref<Entity>> partObjects;
};
