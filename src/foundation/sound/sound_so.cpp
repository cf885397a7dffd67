/*
 * Turns sound assets into calls on the SoundManager, handing over a picked clip and the asset's
 * own volume. An effect goes out as a one-shot, a loop or a placed sound, while a tune is started
 * in the way that PlayBackType names.
 */
#include "foundation/sound/sound_so.h"

#include "engine/audio/audio.h"
#include "engine/content/register.h"
#include "engine/core/random.h"
#include "foundation/sound/sound_manager.h"

REGISTER(SoundSO, &SoundSO::PlaySound)
REGISTER(SfxSO, &SfxSO::PlaySoundOverride)
REGISTER(BgmSO)

Ref<AudioClip> SoundSO::PickClip() const {
    // Not the game's dice: adding a variant of a sound must not change how a seeded match goes.
    static Dice dice;
    return AudioClips.empty() ? nullptr : AudioClips[dice.Range(0, int(AudioClips.size()))];
}

void SfxSO::PlaySound(bool playSfxLoop) {
    const Ref<AudioClip> clip = PickClip();
    if (!clip) {
        return;
    }
    if (playSfxLoop) {
        SoundManager::Instance()->PlaySFXWithLoop(clip, Volume);
    } else {
        SoundManager::Instance()->PlaySFX(clip, Volume, false);
    }
}

void SfxSO::Play3DSound(Vec3 position, bool playSfxLoop) {
    if (playSfxLoop) {
        PlaySound(true);
        return;
    }
    // A missing clip may be passed on, because Play3DSfx returns early for it.
    SoundManager::Instance()->Play3DSfx(PickClip(), position, Volume);
}

void SfxSO::PlaySoundOverride() {
    SoundManager::Instance()->PlaySFX(PickClip(), Volume, true);
}

// The flag is ignored because the music sources loop in any case.
void BgmSO::PlaySound(bool /*playSfxLoop*/) {
    const Ref<AudioClip> clip = PickClip();
    if (!clip) {
        return;
    }
    SoundManager& manager = *SoundManager::Instance();
    // The two fades keep the pitch that the source has, while the other ways set it back to 1.
    // PickClip chooses only the looping part; the intro is fixed.
    switch (PlayBackType) {
        case SoundPlayBackType::OnceAndLoop:
            return manager.PlayBGMOnceAndLoop(PlayOnceAudio, clip, Volume, 1, false);
        case SoundPlayBackType::Fade:
            return manager.PlayBGMwithFade(clip, Volume, TransitionTime);
        case SoundPlayBackType::CrossFade:
            return manager.PlayBGMwithCrossFade(clip, Volume, TransitionTime);
        default:
            return manager.PlayBGMLoop(clip, Volume, 1, false);
    }
}
