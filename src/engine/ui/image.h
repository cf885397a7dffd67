#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

/// A sprite, tinted by `color`. Without one it draws nothing; see `Box`.
class Image : public Graphic {
public:
    enum class Fit { Contain, Cover, Stretch };
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    OptionalRef<Sprite> sprite;
    /// Shown in place of `sprite` while it is set.
    OptionalRef<Sprite> overrideSprite;
    Fit fit = Fit::Contain;
    /// The share that is shown, 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
    bool fillReversed = false;
    /// Rounds the corners. A large radius gives a pill or a disc.
    float radius = 0;
    /// Width of the rim: inside a box, and around the shape of an emoji or SVG.
    float border = 0;
    /// Ink unless given.
    std::optional<Color> borderColor;
    /// For a square picture of rays from its middle, with nothing between them: how many, evenly
    /// spaced from twelve o'clock, and how many degrees wide each is. It is then drawn only where
    /// its rays and its middle are, the same pixels at a fraction of the cost, which tells when
    /// it turns on its own.
    int rays = 0;
    float rayDegrees = 0;
    FIELDS_WITH_BASE(Graphic, sprite, overrideSprite, fit, fillAmount, fill, fillReversed, radius,
                     border, borderColor, rays, rayDegrees)

    Ref<Sprite> ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void BuildMesh(UiMesh& mesh, const Area& area) override;

protected:
    /// Keeps of a picture's quad only what covers its rays and its middle.
    void KeepRays(UiMesh& mesh, const Area& picture, const Area& quad, const Area& uv) const;
    /// The part of `area` that a horizontal or vertical fill shows.
    Area FilledPart(const Area& area) const;
    void CutRadialFill(UiMesh& mesh, const Area& area) const;
};

/// An image that is a rounded box of `color` for as long as it has no sprite.
class Box : public Image {
public:
    /// How far the colour deepens towards the bottom, 0 to 1.
    float gradient = 0;
    /// Widths of the light top edge, the dark bottom lip and the drop shadow.
    float light = 0;
    float lip = 0;
    float shadow = 0;
    /// Draws the trim alone: a ring, or a frame over a picture.
    bool hollow = false;
    FIELDS_WITH_BASE(Image, gradient, light, lip, shadow, hollow)

    void BuildMesh(UiMesh& mesh, const Area& area) override;
};
