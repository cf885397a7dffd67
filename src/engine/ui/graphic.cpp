#include "engine/ui/graphic.h"

#include "engine/content/register.h"
#include "engine/scene/tween.h"
#include "engine/ui/paint/shapes.h"

REGISTER(Backdrop)

void Graphic::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    const Color goal = (useRGB ? target : tint).WithAlpha(useAlpha ? target.a : tint.a);
    Tween::Cancel(fade);
    if (seconds <= 0) {
        tint = goal;
        return;
    }
    fade = Tween::Value(tint, goal, seconds, {this, [this](Color value) { tint = value; }})
               .Unscaled(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    CrossFadeColor(kWhite.WithAlpha(alpha), seconds, ignoreTimeScale, true, false);
}

void Backdrop::BuildMesh(UiMesh& mesh, const Area& area) {
    // The rays turn in steps that move their far ends by a pixel, so that the screen changes no
    // more often than it can be seen to.
    const Vec2 focal = area.At(focus);
    const float reach = glm::length(glm::max(focal - area.min, area.max - focal)) * mesh.pixelScale;
    const double step = glm::degrees(1.0 / std::max(reach, 1.0F));
    const double turned = std::fmod(Time::PreciseUnscaledNow() * degreesPerSecond, 360);
    const auto degrees = float(std::floor(turned / step) * step);
    Shapes::AddSunburst(mesh, area,
                        {center * color, middle * color, edge * color, focus, rays, degrees});
}
