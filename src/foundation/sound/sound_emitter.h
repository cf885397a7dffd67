#pragma once

#include "engine/scene/component.h"

class SfxSO;

/// Plays effects at its object's place, so that they are heard only nearby.
class SoundEmitter : public Component {
public:
    /// Played whenever the object is switched on.
    OptionalRef<SfxSO> onEnable;
    FIELDS(onEnable)

    /// For clips: `events: {0: {call: Emit, with: sounds/arena/boing}}`.
    void Emit(Ref<SfxSO> sfx);

private:
    void OnEnable() override;
};
