#pragma once

#include "engine/scene/component.h"

class GameEvent;
class GameplayFX;

/// Plays presets of slow motion and shake, with the `TimeFreezer` and `CameraShake` beside it.
/// Which event plays which preset is up to the scene's listeners.
class FXManager : public Component {
public:
    static inline Ref<FXManager> Instance;

    OptionalRef<GameplayFX> onClientStealFX;
    OptionalRef<GameplayFX> onClientPushFX;
    OptionalRef<GameplayFX> onClientStunFX;
    /// Raised by the keys Z, X and C, for trying presets out.
    OptionalRef<GameEvent> onPush;
    OptionalRef<GameEvent> onSteal;
    OptionalRef<GameEvent> onStun;
    FIELDS(onClientStealFX, onClientPushFX, onClientStunFX, onPush, onSteal, onStun)

    void PlayFX(Ref<GameplayFX> fx);
    void SetCamera(Ref<Entity> camera);
    bool IsShaking() const;

private:
    void OnCreate() override;
    void OnFrame() override;
};
