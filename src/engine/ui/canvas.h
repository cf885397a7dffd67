#pragma once

#include "engine/scene/component.h"
#include "engine/ui/area.h"

/// The root of a tree of UI. Children are drawn in order, later ones on top. A canvas below another
/// is just a group.
class Canvas : public Component {
public:
    /// A screen canvas is at least this large, and grows one way to cover the screen.
    static constexpr Vec2 kReferenceSize{1920, 1080};

    enum class Space {
        Screen,
        /// Follows its object through the 3D world, facing the viewer, in the same units as the
        /// screen. It is a point, so give its children sizes. It lies under every screen canvas
        /// and takes no touches.
        World,
    };

    Space space = Space::Screen;
    /// Higher lies on top; among equals, the scene loaded later does.
    int order = 0;
    FIELDS(space, order)

    /// Screen pixels to a canvas unit.
    static float ScaleFactor();
    /// The screen's size in canvas units.
    static Vec2 ScreenSize();

    /// For a world canvas: where it shows beside its object's point, in canvas units, and how large
    /// and opaque, so that labels over a crowd can make way for each other. Kept out of content.
    void SetScreenPlacement(Vec2 shift, float scale, float alpha);
    float Alpha() const { return placedAlpha; }

    bool IsRoot() const;
    Area LocalArea() const;
    /// From the canvas's own space to screen pixels; none when it cannot be seen.
    std::optional<Affine> ToScreen() const;

    /// For the engine: the running root canvases from the bottom up, and their upkeep.
    static std::vector<Canvas*> InDrawOrder();
    /// Every running canvas, the roots and those below them, in no particular order.
    static const std::vector<Canvas*>& Running();
    static void FollowScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();

    Vec2 placedShift{0};
    float placedScale = 1;
    float placedAlpha = 1;
};

/// Fades or switches off everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Off, the controls below ignore presses but still cover what is behind them.
    bool interactable = true;
    /// Off, touches pass through.
    bool blocksRaycasts = true;
    FIELDS(alpha, interactable, blocksRaycasts)
};

/// Whatever of this object and its descendants lies outside its rectangle is neither drawn nor hit.
class Clip : public Component {};
