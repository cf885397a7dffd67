/*
 * Two components that pass an authored call on to sound assets.
 */
#include "foundation/sound/sound_players.h"

#include "engine/content/register.h"
#include "engine/core/log.h"
#include "foundation/sound/sound_so.h"

REGISTER(SoundEntity, &SoundEntity::PlayAudio, &SoundEntity::PlayAudioOverride)
REGISTER(AnimatorSoundPlayer, &AnimatorSoundPlayer::Play)

void SoundEntity::PlayAudio() {
    // The effects are all started in one call, in list order, without waiting for each other.
    for (const Ref<SfxSO>& sfx : sfxList) {
        sfx->PlaySound();
    }
}

void SoundEntity::PlayAudioOverride() {
    for (const Ref<SfxSO>& sfx : sfxList) {
        sfx->PlaySoundOverride();
    }
}

void AnimatorSoundPlayer::Play() {
    if (!soundSO) {
        Log::Warning("null == soundSO");
        return;
    }
    // A virtual call, so the asset itself decides how an effect or a tune is played.
    soundSO->PlaySound();
}
