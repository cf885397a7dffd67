/*
 * Splits a preset between the TimeFreezer and the CameraShake on the same object, and forwards the
 * camera to the latter. OnFrame raises the trial events from the keyboard.
 */
#include "characters/camera/fx_manager.h"

#include "characters/camera/camera_shake.h"
#include "characters/camera/time_freezer.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "foundation/objects/game_event.h"

REGISTER(FXManager, &FXManager::PlayFX)

namespace {

void RaiseOnKey(Key key, Ref<GameEvent> event) {
    if (event && Input::WasPressed(key)) {
        event->Raise();
    }
}

}  // namespace

void FXManager::OnCreate() {
    // The first manager stays; a later one destroys its own object and leaves Instance alone.
    if (Instance) {
        entity->Destroy();
        return;
    }
    Instance = this;
}

void FXManager::OnFrame() {
    RaiseOnKey(Key::Z, onPush);
    RaiseOnKey(Key::X, onSteal);
    RaiseOnKey(Key::C, onStun);
}

void FXManager::PlayFX(Ref<GameplayFX> fx) {
    if (!fx) {
        return;
    }
    // A preset without slow motion is fine here: an empty list makes DoSlow return at once.
    Get<TimeFreezer>()->TimeSlow(fx->timeSlowFXs);
    if (fx->screenShake) {
        Get<CameraShake>()->Shake(fx->screenShake);
    }
}

void FXManager::SetCamera(Ref<Entity> camera) {
    Get<CameraShake>()->SetTransform(camera);
}

bool FXManager::IsShaking() const {
    return Get<CameraShake>()->IsShaking();
}
