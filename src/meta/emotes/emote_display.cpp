/*
 * Shows emotes in bubbles that follow the characters. Offline, the local player's emote goes
 * straight to DisplayEmote; in a multiplayer match it is sent as a request, and the showEmote
 * signal brings it back. Room slot, target index and position in the list of elements are one
 * numbering, through which Subscribe ties a character to its bubble. A bubble's active flag
 * doubles as its busy flag, from Show until Live ends in Hide.
 */
#include "meta/emotes/emote_display.h"

#include "arena/hud/world_labels.h"
#include "arena/spawning/game_characters_spawner.h"
#include "backend/backend_system.h"
#include "backend/records/user_emotes.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "meta/emotes/emote_set.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/net/message_helper.h"

REGISTER(EmoteObject)
REGISTER(EmoteTarget)
REGISTER(EmoteElement)
REGISTER(EmoteDisplay)

namespace {
/// The server does not order emotes by tick.
constexpr int kEmoteTick = 1;

/// An emote from the server shows over its character.
[[maybe_unused]] const bool kShowsTheServersEmotes =
    (BaseGameMode::showEmote.Connect(EmoteDisplay::s_DisplayEmote), true);

/// A character's bubble takes its room slot as it is spawned.
[[maybe_unused]] const bool kNumbersTheBubbles =
    (SpawnedEmotes::numberBubble.Connect([](Entity& character, int roomCharacterID) {
        if (const auto emoteTarget = character.GetInChildren<EmoteTarget>()) {
            emoteTarget->SetIndex(roomCharacterID);
        }
    }),
     true);

}  // namespace

void EmoteObject::ReplaceEmoteObj(Ref<Entity> template_) {
    if (emoteObj) {
        emoteObj->Destroy();
    }
    emoteObj = Instantiate(template_, entity);
    // Inactive graphics are included, since one switched on later would otherwise catch touches
    // meant for this object.
    for (const Ref<Graphic>& graphic : emoteObj->GetAllInChildren<Graphic>(Inactive::Include)) {
        graphic->raycastTarget = false;
    }
}

void EmoteTarget::SetIndex(int playerIndex) {
    index = playerIndex;
    // The display must exist by now for the bubble to be tied to this target; otherwise only the
    // number is kept.
    EmoteDisplay::Subscribe(this, index);
}

void EmoteElement::Show() {
    entity->SetActive(true);
    if (target) {
        WorldLabels::RegisterBubble(Get<Rect>(), target->GetEntity());
    }
    // Starts transparent, so that the bubble does not flash at its old alpha before the fade takes
    // hold.
    canvasGroup->alpha = 0;
    StartRoutine(Live());
}

// Fade starts a tween and returns at once, so the fade-in is part of LIFE_TIME. With the default
// durations the bubble is opaque by 0.1 seconds, starts to fade at 5 and is hidden at 5.2.
Routine EmoteElement::Live() {
    Fade(0, 1, fadeInDuration);
    co_await RealSeconds(LIFE_TIME);
    Fade(1, 0, fadeOutDuration);
    co_await RealSeconds(fadeOutDuration);
    Hide();
}

void EmoteElement::Hide() {
    // OnStart also calls this for bubbles that were not registered, so unregistering has to accept
    // those.
    WorldLabels::UnregisterBubble(Get<Rect>().Get());
    Conceal();
}

void EmoteElement::Fade(float from, float to, float seconds) {
    Tween::Value(from, to, seconds, {this, [this](float alpha) { canvasGroup->alpha = alpha; }})
        .Unscaled();
}

void EmoteElement::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (target && camera) {
        // Projected anew each late frame, so that the bubble keeps up with both character and
        // camera. Without a target it stays where it was.
        Get<Rect>()->SetAnchor(camera->WorldToViewport(target->Position()));
    }
}

void EmoteDisplay::OnStart() {
    for (const Ref<EmoteElement>& element : elements) {
        element->Hide();
    }
}

void EmoteDisplay::Subscribe(Ref<EmoteTarget> target, int index) {
    if (instance && index >= 0 && index < std::ssize(instance->elements)) {
        instance->elements[index]->target = target;
    }
}

void EmoteDisplay::s_DisplayClientEmote(const std::string& name) {
    if (instance) {
        instance->DisplayClientEmote(name);
    }
}

void EmoteDisplay::s_DisplayEmote(int index, const std::string& name) {
    if (instance) {
        instance->DisplayEmote(index, name);
    }
}

void EmoteDisplay::DisplayClientEmote(const std::string& name) {
    if (!MultiplayerController::IsPlayingMulti()) {
        DisplayEmote(clienGameSessionPlayerID->value, name);
        return;
    }
    const int id = multiplayerClientPlayerID ? multiplayerClientPlayerID->value : 0;
    // The mute setting is not consulted for sending; it applies in DisplayEmote when the echo
    // arrives.
    MessageHelper::SendEmoteRequest(kEmoteTick, id, name);
}

void EmoteDisplay::DisplayEmote(int playerIndex, const std::string& name) {
    // The mark of a locked slot names no template either.
    const Ref<Entity> emote = emoteSets->FindTemplate(name);
    // A bubble still counts as alive while it fades out, so an emote arriving 5.1 seconds after
    // the last one is dropped, not queued.
    if (!emote || BackendSystem::userEmotes().isMuted || playerIndex < 0 ||
        playerIndex >= std::ssize(elements) || elements[playerIndex]->IsAlive()) {
        return;
    }
    elements[playerIndex]->Show();
    elements[playerIndex]->ReplaceEmoteObj(emote);
}
