/*
 * Turns a press and release into a chosen emote, and starts emotes on match events. The input's
 * state gates the gesture: a press moves it from Waiting_Input to Dragging, a release moves it
 * back and reports the entity under the pointer, and choosing an emote sets Cooling_Down, during
 * which presses are ignored. Chosen and automatic emotes alike go to EmoteDisplay by name.
 */
#include "meta/emotes/emote_controls.h"

#include "abilities/abilities.h"
#include "arena/match/game_state_manager.h"
#include "arena/spawning/game_characters_spawner.h"
#include "backend/backend_system.h"
#include "backend/records/user_emotes.h"
#include "characters/stun_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "meta/emotes/emote_display.h"
#include "meta/emotes/emote_set.h"

REGISTER(EmoteControlsInput)
REGISTER(EmoteControls)
REGISTER(EmoteMuteButton)

namespace {

const UserEmoteLoadout& Loadout() {
    return BackendSystem::userEmotes().loadout;
}

/// The local player's kills, knock-outs, victory and defeat play their emotes.
[[maybe_unused]] const bool kPlaysTheClientsEmotes =
    (SpawnedEmotes::playClientEmotes.Connect([](Ref<Entity> playerObj) {
        // Abilities may be missing, but the player's StunHandler and the match instance must exist
        // when this signal is raised.
        if (const auto ability = playerObj->GetInChildren<Abilities>()) {
            ability->OnKillEnemy.Add(playerObj, EmoteControls::PlayClientKillEmote);
        }
        playerObj->GetInChildren<StunHandler>()->OnDeath.Add(playerObj,
                                                             EmoteControls::PlayClientDeathEmote);
        GameStateManager& match = *GameStateManager::Instance();
        match.onDefeat.Add(playerObj, EmoteControls::PlayClientDefeatEmote);
        match.onVictory.Add(playerObj, EmoteControls::PlayClientVictoryEmote);
    }),
     true);

// A slot beyond the saved list counts as locked: with two names saved, slot 2 gives LOCKED_KEY,
// which finds no template, so OnStart conceals that slot.
std::string ActiveEmote(size_t slot) {
    const std::vector<std::string>& names = Loadout().activeSlots;
    return slot < names.size() ? names[slot] : UserEmoteLoadout::LOCKED_KEY;
}

}  // namespace

void EmoteControlsInput::OnPointerDown(const PointerEvent& /*event*/) {
    if (state == State::Waiting_Input) {
        state = State::Dragging;
        onPointerDown.Raise();
    }
}

void EmoteControlsInput::OnPointerUp(const PointerEvent& event) {
    // A release counts only after an accepted press. One that began during the cool-down is
    // dropped, even if the cool-down ends before the finger lifts.
    if (state == State::Dragging) {
        // This comes before the event because Choose can start CoolDown from it; set afterwards,
        // it could overwrite Cooling_Down.
        state = State::Waiting_Input;
        onPointerUp.Raise(event.over);
    }
}

void EmoteControls::PlayClientKillEmote() {
    PlayClientAutoEmote(Loadout().autoSlots.kill);
}

void EmoteControls::PlayClientDeathEmote() {
    PlayClientAutoEmote(Loadout().autoSlots.death);
}

void EmoteControls::PlayClientVictoryEmote() {
    PlayClientAutoEmote(Loadout().autoSlots.victory);
}

void EmoteControls::PlayClientDefeatEmote() {
    PlayClientAutoEmote(Loadout().autoSlots.defeat);
}

void EmoteControls::PlayClientAutoEmote(const std::string& autoEmoteName) {
    EmoteDisplay::s_DisplayClientEmote(autoEmoteName);
}

void EmoteControls::ToggleMute() {
    BackendSystem::userEmotes().ToggleIsMuted();
}

void EmoteControls::SetFillAmount(float normalized) {
    fill->fillAmount = Clamp01(normalized);
}

void EmoteControls::OnStart() {
    SetFillAmount(0);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (const Ref<Entity> emote = emoteSets->FindTemplate(ActiveEmote(i))) {
            slots[i]->ReplaceEmoteObj(emote);
        } else {
            slots[i]->Conceal();
        }
    }
    EmoteControlsInput& input = *Get<EmoteControlsInput>();
    input.onPointerDown.Add(this, [this] { anim->SetBool("IsShow", true); });
    input.onPointerUp.Add(this, &EmoteControls::Choose);
}

// The wheel closes on any reported release, even one over nothing. Targets are matched by
// ancestry, so a hit on a child of a slot counts as the slot.
void EmoteControls::Choose(Ref<Entity> chosen) {
    anim->SetBool("IsShow", false);
    if (!chosen) {
        return;
    }
    if (chosen->IsUnder(mute)) {
        ToggleMute();
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        if (chosen->IsUnder(slots[i]->GetEntity())) {
            // The cool-down runs even if the display then drops the emote, as it can while a
            // bubble is still showing.
            StartRoutine(CoolDown());
            EmoteDisplay::s_DisplayClientEmote(ActiveEmote(i));
        }
    }
}

Routine EmoteControls::CoolDown() {
    const Ref<EmoteControlsInput> input = Get<EmoteControlsInput>();
    input->state = EmoteControlsInput::State::Cooling_Down;
    // The fill drains from full to empty: with a duration of 4 seconds, 1 second in gives 1 - 1/4
    // = 0.75. A duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < coolDownDuration->value; elapsed += Time::Delta()) {
        SetFillAmount(1 - elapsed / coolDownDuration->value);
        co_await NextFrame();
    }
    SetFillAmount(0);
    Tween::Scale(pop, Vec3(popSize->value), popAnimationDuration->value);
    co_await Seconds(popAnimationDuration->value);
    // The swelling tween is ended first, so that two tweens do not drive the same scale.
    Tween::Cancel(pop);
    Tween::Scale(pop, Vec3(1), popAnimationDuration->value);
    // Presses are accepted again as the button starts to shrink back, not once it has finished.
    input->state = EmoteControlsInput::State::Waiting_Input;
}

void EmoteMuteButton::OnEnable() {
    UserEmotes::OnIsMutedChange.Add(this, &EmoteMuteButton::Refresh);
    // The event tells only of changes, so the current value is read on enabling; this also catches
    // a change made while the button was disabled.
    Refresh(BackendSystem::userEmotes().isMuted);
}

void EmoteMuteButton::OnDisable() {
    UserEmotes::OnIsMutedChange.Remove(this);
}

void EmoteMuteButton::Refresh(bool isMuted) {
    mutedObj->SetActive(isMuted);
    unmutedObj->SetActive(!isMuted);
}
