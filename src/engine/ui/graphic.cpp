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
    const auto degrees = float(std::fmod(Time::PreciseUnscaledNow() * degreesPerSecond, 360));
    Shapes::AddSunburst(mesh, area,
                        {center * color, middle * color, edge * color, focus, rays, degrees});
}
