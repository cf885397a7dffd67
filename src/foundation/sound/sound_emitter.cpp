/*
 * Plays an effect at the component's own position, on enabling or when content calls Emit.
 */
#include "foundation/sound/sound_emitter.h"

#include "engine/content/register.h"
#include "foundation/sound/sound_so.h"

REGISTER(SoundEmitter, &SoundEmitter::Emit)

void SoundEmitter::Emit(Ref<SfxSO> sfx) {
    sfx->Play3DSound(Position());
}

void SoundEmitter::OnEnable() {
    if (onEnable) {
        Emit(onEnable);
    }
}
