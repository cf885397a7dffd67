/*
 * Sends a stream of icons out from this entity and on to a goal, calling back as each one lands.
 * `Spawn` starts a routine that launches one icon per interval. Each icon first moves a random way
 * outwards, and the end of that tween starts the second flight through `ScatterProcess::Run`.
 * Icons are children of the entity, reused where possible.
 */
#include "meta/rewards/scatter_ui.h"

#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "engine/ui/graphic.h"
#include "foundation/helpers/asset_helper.h"

namespace TumboFray::UI::Scatter {

REGISTER(ScatterSettings)
REGISTER(ScatterUI, &ScatterUI::Test)

namespace {

/// The update of a tween that fades the icon along the curve.
Callback<float> ScatterUpdate(Ref<Entity> icon, const MinMaxCurve& alpha) {
    const Ref<Graphic> graphic = icon->Get<Graphic>();
    // The curve is captured by copy, as the tween goes on after the caller's reference has ended.
    // With no blend given, `Evaluate` uses the upper curve.
    return {graphic, [graphic, alpha](float progress) {
                graphic->CrossFadeAlpha(alpha.Evaluate(progress), 0, true);
            }};
}

}  // namespace

void ScatterUI::OnEnable() {
    // Starting the count over makes the existing children serve again before any are cloned.
    spawned = 0;
    HideIcons();
}

void ScatterUI::Spawn(int amount, Callback<> onGoal) {
    StartRoutine(SpawnAll(amount, std::move(onGoal)));
}

void ScatterUI::Clear() {
    HideIcons();
    Tween::CancelAll();
}

void ScatterUI::Test(int count) {
    StopAllRoutines();
    Spawn(count);
}

// `onGoal` is taken by value because the routine lives on after `Spawn` returns. An amount of 0
// launches nothing.
Routine ScatterUI::SpawnAll(int amount, Callback<> onGoal) {
    for (int i = 0; i < amount; ++i) {
        SpawnOne(onGoal);
        co_await Seconds(Settings().interval.Draw());
    }
}

void ScatterUI::SpawnOne(const Callback<>& onGoal) {
    const ScatterSettings& tuning = Settings();
    // Random values are drawn anew for each icon, so icons differ in delay and distance. The
    // duration is not random and holds for both legs. Without a goal the icons fly to the origin.
    const ScatterProcess flight{.icon = NextIcon(),
                                .goalPt = goal ? goal->Position() : Vec3(0),
                                .duration = tuning.toGoal.duration.Evaluate(0),
                                .delay = tuning.delay.Draw(),
                                .alpha = tuning.toGoal.alpha,
                                .onComplete = onGoal};
    const Vec2 direction = Normalized(Random::InsideUnitCircle());
    Tween::MoveLocal(flight.icon, Vec3(direction * tuning.distance.Draw(), 0), flight.duration)
        .Eased(Ease::OutCubic)
        .OnUpdate(ScatterUpdate(flight.icon, tuning.appear.alpha))
        .OnComplete({flight.icon, [flight] { flight.Run(); }});
}

void ScatterUI::ScatterProcess::Run() const {
    const auto arrive = [icon = icon, onComplete = onComplete] {
        // The icon is hidden before the callback runs, once for each icon that arrives.
        icon->SetActive(false);
        onComplete();
    };
    Tween::Move(icon, goalPt, duration)
        .Delayed(delay)
        .Eased(Ease::InCubic)
        .OnUpdate(ScatterUpdate(icon, alpha))
        .OnComplete({icon, arrive});
}

Ref<Entity> ScatterUI::NextIcon() {
    // With five children, the first five icons use those and the sixth is a clone of the first
    // child. A clone is added to the same entity, so it can be reused later. At least one child
    // must exist to clone from.
    const Ref<Entity> icon = spawned < entity->ChildCount()
                                 ? entity->Child(spawned)
                                 : Instantiate(entity->Child(0), GetEntity());
    ++spawned;
    icon->SetLocalPosition(Vec3(0));
    icon->SetActive(true);
    return icon;
}

void ScatterUI::HideIcons() {
    for (const Ref<Entity>& icon : entity->Children()) {
        icon->SetActive(false);
        icon->SetLocalPosition(Vec3(0));
    }
}

const ScatterSettings& ScatterUI::Settings() const {
    if (!settings) {
        Log::Warning(Name() + "'s ScatterUI has no settings!");
    }
    return *AssetHelper::NullSafeGet<ScatterSettings>(settings);
}

}  // namespace TumboFray::UI::Scatter
