/*
 * Drives the overlays of a match: the knock-out flash and banner, the checkpoint notice, the
 * respawn countdown and the result panel. Other code reaches most of them through static functions
 * that look up the scene's instance. The death flash and the knock-out banner are also installed
 * as callbacks for the character code during static initialization.
 */
#include "arena/hud/overlays.h"

#include "characters/character_screens.h"
#include "characters/game_data.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "foundation/widgets/null_safe.h"

REGISTER(DeathHUD)
REGISTER(KnockOutHUD)
REGISTER(KillOverlay)
REGISTER(CheckpointReporterCell)
REGISTER(CheckpointReporterHUD)
REGISTER(RespawnCanvas)
REGISTER(EndGameUI)
REGISTER(TeamResultCharacterHUD)

namespace {

[[maybe_unused]] const bool shown = [] {
    CharacterScreens& screens = CharacterScreens::Filled();
    screens.localPlayerKnockedOut = &DeathHUD::Play;
    screens.knockOutBanner = [](bool isShown) {
        isShown ? KnockOutHUD::Show() : KnockOutHUD::Hide();
    };
    return true;
}();

// Logs a warning when there is no canvas, so the static functions of RespawnCanvas can use
// instance directly once this returns true.
bool HasRespawnCanvas() {
    if (!RespawnCanvas::instance) {
        Log::Warning("null == RespawnCanvas.instance");
    }
    return bool(RespawnCanvas::instance);
}

}  // namespace

void DeathHUD::Play() {
    if (const Ref<Animator> flash = Instance()->anim) {
        flash->Play("ui_death");
    }
}

void KnockOutHUD::OnCreate() {
    instance = this;
    if (text) {
        text->SetActive(false);
    }
}

void KnockOutHUD::SetShown(bool isShown) {
    if (!anim) {
        return;
    }
    // The opposite trigger may still be waiting if Show and Hide come close together. Clearing it
    // keeps the animator from playing the outdated change after the new one.
    anim->ResetTrigger(isShown ? hideTriggerKey : showTriggerKey);
    anim->SetTrigger(isShown ? showTriggerKey : hideTriggerKey);
    text->SetActive(isShown);
}

void KillOverlay::Appear() {
    AnimatorExtensions::NullSafeSetTrigger(Instance()->animator, "Appear");
}

void CheckpointReporterHUD::OnStart() {
    if (cell) {
        cell->GetEntity()->SetActive(false);
    }
}

void CheckpointReporterHUD::Show() {
    const Ref<CheckpointReporterCell> shown = Instance()->cell;
    if (!shown) {
        Log::Warning("null == cell");
        return;
    }
    // OnStart switched the cell off, so it is switched on again before its animation is triggered.
    shown->GetEntity()->SetActive(true);
    shown->anim->SetTrigger("Trigger");
}

void RespawnCanvas::Show(int timeLeft) {
    if (HasRespawnCanvas()) {
        // Switched on with each call, so a countdown can simply call this for every new number
        // without a separate opening step.
        instance->hud->SetActive(true);
        instance->countDowntext->SetText(std::to_string(timeLeft));
    }
}

void RespawnCanvas::Hide() {
    if (HasRespawnCanvas()) {
        instance->hud->SetActive(false);
    }
}

void RespawnCanvas::FadeBlackScreen(float opacity, float duration) {
    if (!HasRespawnCanvas()) {
        return;
    }
    const Ref<Graphic> screen = instance->hud->Get<Graphic>();
    // Starts from the alpha that the graphic has now, so the screen does not jump when the fade
    // begins. With an alpha of 0.25 and an opacity of 1, it runs from 0.25 to 1.
    Tween::Value(screen->color.a, opacity, duration,
                 {screen, [screen](float alpha) { screen->color.a = alpha; }});
}

void EndGameUI::OnStart() {
    // Without game data neither panel is switched on. With it, the panel that was not chosen stays
    // as the scene has it.
    if (GameData::Instance) {
        (GameData::Instance->IsMatchWin ? winPanel : losePanel)->SetActive(true);
    }
}
