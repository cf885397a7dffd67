/*
 * Presents the timing of a match, from the opening banner through the clock and its alarms to the
 * final countdown and end panel. The clock label, countdown and banner are driven by static calls
 * on the scene's instance, whereas `PanicHUD` and `PhaseHUD` listen to events for as long as they
 * are enabled. The countdown's states all go through `Display`, which sets both labels and the end
 * panel together, so that each state fully replaces the last.
 */
#include "arena/hud/clock_huds.h"

#include "arena/match/game_clock.h"
#include "arena/match/game_state_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/null_safe.h"

REGISTER(GameClockHUD)
REGISTER(CountDownCanvas)
REGISTER(GameObjectivesHUD, &GameObjectivesHUD::AnimationEvent_Finish)
REGISTER(PanicHUD)
REGISTER(PhaseHUD)

namespace {
constexpr int SECONDS_PER_MINUTE = 60;
/// A new number of the countdown springs up from this scale, over this many seconds.
constexpr float kPopScale = 0.4444F;
constexpr float kPopSeconds = 0.4444F;
}  // namespace

void GameClockHUD::Set(int secondsLeft) {
    const GameClockHUD& hud = *Instance();
    if (!hud.text) {
        return;
    }
    const int withOffset = secondsLeft + hud.offset;
    // With an offset of -30, 100 seconds left show as 70, or 1:10, and 30 left show as 0:00. At 29
    // the sum is -1, so the plain 29 is shown instead, and a negative time shows as 0:00.
    const int shown = withOffset >= 0 ? withOffset : std::max(0, secondsLeft);
    hud.text->SetText(
        Format("{0:0}:{1:00}", shown / SECONDS_PER_MINUTE, shown % SECONDS_PER_MINUTE));
}

void CountDownCanvas::Show(bool isWinning, int secondsLeft) {
    CountDownCanvas& canvas = *Instance();
    canvas.Display(isWinning ? canvas.isWinningString : canvas.isLosingString,
                   std::to_string(secondsLeft), false);
    // The exchange stores the new number while comparing the old one. The stored value starts at
    // -1, so the first number from 0 up pops too.
    if (secondsLeft != std::exchange(canvas.secondsLeftPrev, secondsLeft)) {
        canvas.Pop();
    }
}

void CountDownCanvas::Hide() {
    Instance()->Display("", "", false);
}

void CountDownCanvas::MatchOver() {
    SfxSOExtension::PlaySound_(Instance()->MatchOverSFX);
    Instance()->Display("", "", true);
}

void CountDownCanvas::Display(const std::string& infoText, const std::string& timerText,
                              bool isMatchOver) {
    // This reference stands for the whole panel: without it the labels are left alone as well.
    if (!matchOver) {
        return;
    }
    info->SetText(infoText);
    timer->SetText(timerText);
    info->SetEnabled(!infoText.empty());
    timer->SetEnabled(!timerText.empty());
    matchOver->SetActive(isMatchOver);
}

void CountDownCanvas::Pop() {
    if (!timer) {
        return;
    }
    const Ref<Entity> number = timer->GetEntity();
    // A pop still running from the previous number has to stop first, or two tweens would drive
    // the same scale.
    Tween::Cancel(number);
    number->SetLocalScale(Vec3(kPopScale));
    Tween::Scale(number, Vec3(1), kPopSeconds).Eased(Ease::OutElastic);
    SfxSOExtension::PlaySound_(CountdownSFX);
}

void GameObjectivesHUD::OnStart() {
    if (!OnlineMatch::IsPlayingMulti()) {
        Show();
    }
}

void GameObjectivesHUD::Show() {
    AnimatorExtensions::NullSafeSetTrigger(Instance()->anim, "Start");
}

void GameObjectivesHUD::SetObjective(const std::string& text, int index) {
    const std::vector<Ref<Label>>& lines = Instance()->objective;
    // An index without a line is ignored, so a mode may set more objectives than the banner has
    // room for.
    if (index >= 0 && index < std::ssize(lines)) {
        lines[index]->SetText(text);
    }
}

void PanicHUD::OnEnable() {
    GameClock::OnTimeTick().Add(this, &PanicHUD::OnTick);
}

void PanicHUD::OnDisable() {
    // The clock may already be gone when this is disabled, and then there is nothing to
    // unsubscribe from.
    if (GameClock::instance) {
        GameClock::OnTimeTick().Remove(this);
    }
}

void PanicHUD::SetIsShow(bool isShow) {
    for (const Ref<Entity>& child : children) {
        child->SetActive(isShow);
    }
}

void PhaseHUD::OnEnable() {
    GameStateManager::OnPhaseChange().Add(this, &PhaseHUD::ShowPhaseObjects);
    GameStateManager::OnGameOver().Add(this, &PhaseHUD::HidePhaseObjects);
}

void PhaseHUD::OnDisable() {
    if (GameStateManager::instance) {
        GameStateManager::OnPhaseChange().Remove(this);
        GameStateManager::OnGameOver().Remove(this);
    }
}

void PhaseHUD::ShowPhaseObjects(int phase) {
    AnimatorExtensions::SetInteger_(anim, "Phase", phase);
}

void PhaseHUD::HidePhaseObjects() {
    // Also the starting state, as `OnStart` calls this.
    AnimatorExtensions::SetInteger_(anim, "Phase", 0);
    AnimatorExtensions::NullSafeSetTrigger(anim, "Default");
}
