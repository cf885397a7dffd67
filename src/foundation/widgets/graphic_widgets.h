#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"

class Label;

/// Draws nothing, but takes touches and can be faded.
class EmptyGraphic : public Graphic {
public:
    void BuildMesh(UiMesh&, const Area&) override {}
};

/// Fades the graphics below it together.
class GraphicGroup : public EmptyGraphic {
public:
    std::vector<Ref<Graphic>> graphics;
    FIELDS_WITH_BASE(EmptyGraphic, graphics)

    /// Collects the graphics of the active objects below into `graphics`.
    void GetGraphics();
    void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true) override;
};

/// A slanted box or picture.
class SkewedImage : public Box {
public:
    /// In degrees.
    float skewX = 0;
    float skewY = 0;
    /// Keeps the shape inside its rectangle, where a plain shear would leave it.
    bool isWithinRect = false;
    FIELDS_WITH_BASE(Box, skewX, skewY, isWithinRect)

    void BuildMesh(UiMesh& mesh, const Area& area) override;
};

/// A slanted box or picture that always stays inside its rectangle.
class SkewedImage_2 : public SkewedImage {
public:
    SkewedImage_2() { isWithinRect = true; }
    FIELDS_WITH_BASE(Box, skewX, skewY)
};

/// Switches a label's text and a graphic's colour between authored states.
class UI_States : public Component {
public:
    struct State {
        Color color;
        std::string display;
        FIELDS(color, display)
    };

    std::vector<State> states;
    OptionalRef<Label> text;
    OptionalRef<Graphic> graphic;
    FIELDS(states, text, graphic)
};

namespace UI_States_Extensions {
void SetState(Ref<UI_States> widget, int id);
}

/// A badge.
class NotificationUI : public Component {
public:
    OptionalRef<Label> text;
    FIELDS(text)
};

/// These warn of a missing badge and go on.
namespace NotificationUiExtension {
void Show(Ref<NotificationUI> badge, bool isShown);
void SetText(Ref<NotificationUI> badge, std::string_view display);
}  // namespace NotificationUiExtension

struct SkinSprite {
    std::string skinName;
    OptionalRef<Sprite> skinSprite;
    FIELDS(skinName, skinSprite)
};
