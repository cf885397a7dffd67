/*
 * Runs the popup for the bonus match and the menu widgets that lead to it. The module owns the
 * countdown; the widgets poll it once a second and set their own state from it. Play goes through
 * the loading overlay to RecordStart, and the match scene loads only from the module's success
 * callback. The popup's buttons reach it through the static Instance, which must be set before
 * they start.
 */
#include "menus/popups/gold_candy_madness_popup.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/loading/loading_overlay.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/scene_names.h"
#include "meta/modules/gold_candy_madness_module.h"

namespace GoldCandyMadness {

REGISTER(GoldCandyMadnessPopup)
REGISTER(GoldCandyMadnessPlayButton)
REGISTER(GoldCandyMadnessCloseButton)
REGISTER(GoldCandyMadnessCountDownText)
REGISTER(GoldCandyMadnessMenuButton)
REGISTER(GoldCandyMadnessMenuButtonAnimator)

namespace {

struct GoldCandyMadnessPopupTracker {
    static constexpr const char* TYPE = "Gold Candy Madness";

    static void Shown() {
        MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(PopupShownEvent{TYPE});
    }
    static void Pressed(const char* result) {
        MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(PopupPressedEvent{TYPE, result});
    }
};

GoldCandyMadnessModule& Module() {
    return *GoldCandyMadnessModule::Instance();
}

// Exactly zero counts as cooled down, so the buttons come on at the moment the time runs out.
bool IsCooledDown() {
    return Module().CountDown() <= TimeSpan::zero();
}

// The direct call puts the widget right at once instead of leaving it stale until the timer first
// fires.
void NowAndEverySecond(Component& owner, const std::function<void()>& refresh) {
    owner.StartTimer(1, 1, refresh);
    refresh();
}

}  // namespace

void GoldCandyMadnessPopup::Show() {
    SceneManagerHelper::TryLoadSceneAdditive(SCENE_NAME);
}

void GoldCandyMadnessPopup::OnCreate() {
    // Set on creation because the play and close buttons bind to Instance in their OnStart.
    Instance = this;
    GoldCandyMadnessPopupTracker::Shown();
}

void GoldCandyMadnessPopup::Close() {
    GoldCandyMadnessPopupTracker::Pressed("Close");
    Scenes::Unload(SCENE_NAME);
}

void GoldCandyMadnessPopup::Play() {
    GoldCandyMadnessPopupTracker::Pressed("Play");
    // The start is recorded only once the overlay calls back, so the request runs behind it.
    LoadingOverlay::ShowScene({this, &GoldCandyMadnessPopup::RecordStart});
}

void GoldCandyMadnessPopup::RecordStart() {
    // A failure logs the error and goes back to Play, which shows the overlay and asks the module
    // again; there is no limit on the attempts.
    const auto retry = [this](const CloudError& error) {
        Log::Warning("The bonus match could not be started: " + error.WithInformation());
        Play();
    };
    Module().Play({this, [](const Bundle&) { Scenes::Load(SceneNames::GOLD_MADNESS); }},
                  {this, retry});
}

void GoldCandyMadnessPlayButton::OnStart() {
    const Ref<Button> button = Get<Button>();
    // The listener belongs to the popup rather than to this button, since the popup's own method
    // is what runs.
    button->OnClick.Add(GoldCandyMadnessPopup::Instance.Get(), &GoldCandyMadnessPopup::Play);
    NowAndEverySecond(*this, [button] { button->interactable = IsCooledDown(); });
}

void GoldCandyMadnessCloseButton::OnStart() {
    Get<Button>()->OnClick.Add(GoldCandyMadnessPopup::Instance.Get(),
                               &GoldCandyMadnessPopup::Close);
}

void GoldCandyMadnessCountDownText::OnEnable() {
    // Starts a timer at every enabling, which works because OnDisable stops the earlier ones;
    // otherwise they would pile up.
    NowAndEverySecond(*this, [this] { Refresh(); });
}

void GoldCandyMadnessCountDownText::Refresh() {
    const TimeSpan left = Module().CountDown();
    const std::chrono::hh_mm_ss time(left % std::chrono::days(1));
    // Two digits per part: 2 hours, 5 minutes and 9 seconds left read 02:05:09.
    Get<Label>()->SetText(left < TimeSpan::zero()
                              ? ""
                              : Format("{0:00}:{1:00}:{2:00}", time.hours().count(),
                                       time.minutes().count(), time.seconds().count()));
}

void GoldCandyMadnessMenuButton::OnStart() {
    Get<Button>()->OnClick.Add(this, GoldCandyMadnessPopup::Show);
    NowAndEverySecond(*this, [this] { Refresh(); });
}

void GoldCandyMadnessMenuButton::Refresh() {
    entity->SetActive(Module().IsNotDayZero());
    Get<Button>()->interactable = IsCooledDown();
}

void GoldCandyMadnessMenuButtonAnimator::OnEnable() {
    NowAndEverySecond(*this, [this] { Refresh(); });
}

void GoldCandyMadnessMenuButtonAnimator::Refresh() {
    const char* state = Module().IsNotDayZero() && IsCooledDown() ? "Attract" : "Default";
    // Playing a state only on a change keeps the refresh from restarting the animation every
    // second.
    if (const Ref<Animator> animator = Get<Animator>(); animator->StateName() != state) {
        animator->Play(state);
    }
}

}  // namespace GoldCandyMadness
