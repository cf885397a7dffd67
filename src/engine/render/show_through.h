#pragma once

#include "engine/render/drawable.h"

/// Shows a model through whatever stands in front of it: in its own colours over other characters,
/// elsewhere as a silhouette of one colour; and its marks on the ground over whatever stands on
/// them: so that the player finds their own character at once in a crowd, or behind a wall or a
/// tree.
class ShowThrough : public Drawable {
public:
    OptionalRef<Entity> model;
    /// Drawn over other models where they hide it, but never over `model`.
    OptionalRef<Entity> ground;
    Color color;
    FIELDS_WITH_BASE(Drawable, model, ground, color)

    void Draw(DrawList& list) const override;
};
