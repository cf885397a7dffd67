/*
 * Drives five audio sources: an intro, two music loops, one-shot effects and a looping effect.
 * isBGM_OnePlaying tells which music loop is active; only the cross-fade flips it, and the other
 * music calls act on whichever loop is active. Init loads the master volumes, which then cap a
 * requested volume as a sound starts, except for an overridden effect. Placed sounds play on
 * short-lived copies of a template instead.
 */
#include "foundation/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "services/storage/stored_settings.h"

REGISTER(SoundManager)

namespace {

/// Game time may run ahead of the device's, so a placed sound is kept a little longer than it
/// lasts.
constexpr float kRingOutSeconds = 0.25F;

void Start(AudioSource& source, Ref<AudioClip> clip, float volume, float pitch, float delay = 0) {
    source.clip = clip;
    source.volume = volume;
    source.pitch = pitch;
    source.PlayDelayed(delay);
}

// Going from 0 to 0.8 over 2 seconds, the volume is 0.4 after 1 second. The line after the loop
// lands exactly on the target, which the last step would otherwise miss, and sets it at once when
// `seconds` is 0.
Routine RampVolume(Ref<AudioSource> source, float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        source->volume = Lerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
    source->volume = to;
}

}  // namespace

// Relies on Add running OnCreate, which fills _instance, before the return below.
Ref<SoundManager> SoundManager::Instance() {
    if (!_instance) {
        Entity::Create("SoundManager")->Add<SoundManager>();
    }
    return _instance;
}

void SoundManager::OnCreate() {
    // A second manager, such as one placed in a scene, destroys its own entity and leaves the
    // first in charge.
    if (_instance) {
        entity->Destroy();
        return;
    }
    _instance = this;
    Init();
    entity->KeepAcrossScenes();
}

void SoundManager::Init() {
    // Content may have assigned some sources already, so only the empty ones are added. The intro
    // and the one-shot effects do not loop; the other three do.
    for (Ref<AudioSource>* source : {&BGM_Once, &BGM_One, &BGM_Two, &Sound_FX, &Sound_FX_LOOP}) {
        if (!*source) {
            *source = entity->Add<AudioSource>();
        }
        (*source)->loop = source != &BGM_Once && source != &Sound_FX;
    }
    // PlayBGMOnceAndLoop compares against this clip, so one left over from content could pass for
    // an intro already played.
    BGM_Once->clip = nullptr;
    masterVolume_BGM = StoredSettings::GetFloat(BGM_STRING, DEFAULT_VOLUME);
    masterVolume_SFX = StoredSettings::GetFloat(SFX_STRING, DEFAULT_VOLUME);
}

void SoundManager::SetMasterVolume_BGM(float volume) {
    masterVolume_BGM = volume;
    BGM_Once->volume = volume;
    // The other looping source may still be running, faded out, and must stay that way.
    ActiveBGM()->volume = volume;
    (isBGM_OnePlaying ? BGM_Two : BGM_One)->volume = 0;
    StoredSettings::SetFloat(BGM_STRING, volume);
}

void SoundManager::SetMasterVolume_SFX(float volume) {
    masterVolume_SFX = volume;
    Sound_FX->volume = volume;
    Sound_FX_LOOP->volume = volume;
    StoredSettings::SetFloat(SFX_STRING, volume);
}

void SoundManager::PlayBGMLoop(Ref<AudioClip> newClip, float volume, float pitch,
                               bool isRestartSameClip) {
    AudioSource& source = *ActiveBGM();
    // The same tune plays on with its present volume and pitch; the new arguments are ignored.
    if (!isRestartSameClip && source.IsPlaying() && source.clip == newClip) {
        return;
    }
    // With a master volume of 0.6, a tune asked for at 0.8 starts at 0.6, and one asked for at 0.3
    // stays at 0.3.
    Start(source, newClip, std::min(masterVolume_BGM, volume), pitch);
}

void SoundManager::PlayBGMOnceAndLoop(Ref<AudioClip> newClip, Ref<AudioClip> nextClip, float volume,
                                      float pitch, bool isRestartSameClip) {
    // A missing intro never counts as the same one, so a call without an intro starts its loop
    // afresh.
    const bool isSameIntro =
        newClip && BGM_Once->clip && BGM_Once->clip->assetName == newClip->assetName;
    if (!isRestartSameClip && isSameIntro && ActiveBGM()->IsPlaying()) {
        return;
    }
    volume = std::min(masterVolume_BGM, volume);
    Start(*BGM_Once, newClip, volume, pitch);
    // The loop is scheduled now, to begin after the intro: a clip of 4 seconds delays it by 4, and
    // no intro by 0.
    Start(*ActiveBGM(), nextClip, volume, pitch, newClip ? newClip->Length() : 0);
}

void SoundManager::PlayBGMwithFade(Ref<AudioClip> newClip, float volume, float transition) {
    StartRoutine(Fade(ActiveBGM(), newClip, std::min(masterVolume_BGM, volume), transition));
}

// The source is fixed when the fade begins, so a cross-fade that switches the active loop midway
// does not redirect it. With nothing playing, the fade-out is skipped and the new tune begins to
// rise at once.
Routine SoundManager::Fade(Ref<AudioSource> source, Ref<AudioClip> newClip, float volume,
                           float transition) {
    if (source->IsPlaying()) {
        co_await RampVolume(source, source->volume, 0, transition);
    }
    Start(*source, newClip, 0, source->pitch);
    co_await RampVolume(source, 0, volume, transition);
}

void SoundManager::PlayBGMwithCrossFade(Ref<AudioClip> newClip, float volume, float transition) {
    // Must be read before the flag flips, since ActiveBGM() names the other source afterwards.
    // Both ramps then run side by side, so the change takes one `transition`, where
    // PlayBGMwithFade needs two.
    const Ref<AudioSource> oldSource = ActiveBGM();
    isBGM_OnePlaying = !isBGM_OnePlaying;
    Start(*ActiveBGM(), newClip, 0, ActiveBGM()->pitch);
    StartRoutine(RampVolume(oldSource, oldSource->volume, 0, transition));
    StartRoutine(RampVolume(ActiveBGM(), 0, std::min(masterVolume_BGM, volume), transition));
}

void SoundManager::ChangeBgmPitch(float pitch) {
    if (!ActiveBGM()) {
        Log::Warning("null == ActiveBGM");
        return;
    }
    ActiveBGM()->pitch = pitch;
}

void SoundManager::SetPitch(SoundType soundType, float pitch) {
    switch (soundType) {
        case SoundType::BGM_ONCE:
            BGM_Once->pitch = pitch;
            break;
        case SoundType::BGM:
            ActiveBGM()->pitch = pitch;
            break;
        case SoundType::SFX:
            Sound_FX->pitch = pitch;
            break;
        case SoundType::SFX_LOOP:
            Sound_FX_LOOP->pitch = pitch;
            break;
    }
}

void SoundManager::PauseBGM() {
    ActiveBGM()->Pause();
}

void SoundManager::ResumeBGM() {
    ActiveBGM()->Play();
}

void SoundManager::DelayResumeBGM() {
    StartRoutine(ResumeLater());
}

Routine SoundManager::ResumeLater() {
    co_await NextFrame();
    co_await EndOfFrame();
    ResumeBGM();
    ResumeSFXWithLoop();
}

void SoundManager::PlaySFX(Ref<AudioClip> newClip, float volume, bool isOverride) {
    Sound_FX->PlayOneShot(newClip, isOverride ? volume : std::min(masterVolume_SFX, volume));
}

void SoundManager::Play3DSfx(Ref<AudioClip> newClip, Vec3 position, float volume) {
    // SfxSO::Play3DSound passes its pick on unchecked, so an asset without clips ends here.
    if (!newClip) {
        return;
    }
    // Fetched for the first placed sound and kept for later ones.
    if (!_audioSource_3D) {
        _audioSource_3D = Resources::Template("AudioSource");
    }
    const Ref<Entity> copy = Instantiate(_audioSource_3D, position, Rotation());
    copy->Get<AudioSource>()->PlayOneShot(newClip, std::min(masterVolume_SFX, volume));
    // Each placed sound has a copy of its own, which removes itself: a clip of 1.5 seconds is gone
    // after 1.75.
    copy->Destroy(newClip->Length() + kRingOutSeconds);
}

void SoundManager::PlaySFXWithLoop(Ref<AudioClip> newClip, float volume) {
    // StopSFXWithLoop ends a loop by clearing this flag, so it has to be set again for the next
    // one.
    Sound_FX_LOOP->loop = true;
    Start(*Sound_FX_LOOP, newClip, std::min(masterVolume_SFX, volume), Sound_FX_LOOP->pitch);
}

void SoundManager::PauseSFXWithLoop() {
    Sound_FX_LOOP->Pause();
}

void SoundManager::StopSFXWithLoop() {
    Sound_FX_LOOP->loop = false;
}

void SoundManager::ResumeSFXWithLoop() {
    if (!Sound_FX_LOOP->IsPlaying()) {
        Sound_FX_LOOP->Play();
    }
}
