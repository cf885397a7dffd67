/*
 * Draws and updates small widgets: a group passes a colour fade on to a stored list of graphics, a
 * skewed box shears the vertices its base has already laid down, and an indexed state fills a
 * label and a graphic. The group fades what the last GetGraphics call collected, so graphics added
 * later stay out until it runs again. State and badge changes go through the null-safe helpers.
 */
#include "foundation/widgets/graphic_widgets.h"

#include <cmath>

#include "engine/content/register.h"
#include "engine/ui/paint/ui_mesh.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/widgets/null_safe.h"

REGISTER(EmptyGraphic)
REGISTER(GraphicGroup, &GraphicGroup::GetGraphics)
REGISTER(SkewedImage)
REGISTER(SkewedImage_2)
REGISTER(UI_States)
REGISTER(NotificationUI)

void GraphicGroup::GetGraphics() {
    graphics = entity->GetAllInChildren<Graphic>();
    // The search covers this entity too. If the group stayed in its own list, CrossFadeColor would
    // call itself without end.
    std::erase(graphics, Ref<Graphic>(this));
}

void GraphicGroup::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha,
                                  bool useRGB) {
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->CrossFadeColor(target, seconds, ignoreTimeScale, useAlpha, useRGB);
        }
    }
}

void SkewedImage::BuildMesh(UiMesh& mesh, const Area& area) {
    Box::BuildMesh(mesh, area);
    // The shares below divide by the area's size.
    if (area.IsEmpty()) {
        return;
    }
    // With skewX at 45 and a height of 100, the reach along x is 100.
    const Vec2 reach(area.Height() * std::tan(skewX * kDegreesToRadians),
                     area.Width() * std::tan(skewY * kDegreesToRadians));
    for (UiVertex& vertex : mesh.vertices) {
        const Vec2 share = glm::clamp((vertex.position - area.min) / area.Size(), 0.0F, 1.0F);
        for (const int axis : {0, 1}) {
            // To stay inside, the half that the shear would push out is pulled back by its reach.
            const bool isLeading = (share[axis] >= 0.5F) == (reach[axis] >= 0);
            // For that reach of 100, the right edge moves by -100 to 0 and the left edge by 0 to
            // 100, both inwards.
            const float pullBack = isWithinRect && isLeading ? 1 : 0;
            vertex.position[axis] += reach[axis] * (share[1 - axis] - pullBack);
        }
    }
}

void UI_States_Extensions::SetState(Ref<UI_States> widget, int id) {
    UI_States::State state;
    if (widget && ArrayExtensions::TryGet(widget->states, id, state)) {
        // A missing label brings a warning, a missing graphic none.
        TextLabelExtensions::NullSafeSetText(widget->text, state.display);
        GraphicExtensions::SetColor(widget->graphic, state.color);
    }
}

void NotificationUiExtension::Show(Ref<NotificationUI> badge, bool isShown) {
    ComponentExtensions::NullSafeEntitySetActive(badge, isShown);
}

void NotificationUiExtension::SetText(Ref<NotificationUI> badge, std::string_view display) {
    TextLabelExtensions::NullSafeSetText(badge ? badge->text : nullptr, display);
}
