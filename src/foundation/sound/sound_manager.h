#pragma once

#include "engine/scene/component.h"

class AudioClip;
class AudioSource;

/// Plays all music and effects, for the life of the app. Content reaches it through the sound
/// assets of sound_so.h. Every volume asked for is capped by the player's master volume.
class SoundManager : public Component {
public:
    enum class SoundType { BGM_ONCE, BGM, SFX, SFX_LOOP };

    static constexpr const char* BGM_STRING = "BGM_VOLUME";
    static constexpr const char* SFX_STRING = "SFX_VOLUME";
    static constexpr float DEFAULT_VOLUME = 1;

    /// Created on first use.
    static Ref<SoundManager> Instance();

    /// The intro of a tune, played once.
    OptionalRef<AudioSource> BGM_Once;
    /// The two looping sources take turns, so that one can fade in while the other fades out.
    OptionalRef<AudioSource> BGM_One;
    OptionalRef<AudioSource> BGM_Two;
    OptionalRef<AudioSource> Sound_FX;
    OptionalRef<AudioSource> Sound_FX_LOOP;
    FIELDS(BGM_Once, BGM_One, BGM_Two, Sound_FX, Sound_FX_LOOP)

    bool IsBgmOn() const { return masterVolume_BGM > 0; }
    bool IsSFXOn() const { return masterVolume_SFX > 0; }
    float MasterVolume_BGM() const { return masterVolume_BGM; }
    float MasterVolume_SFX() const { return masterVolume_SFX; }
    /// These two are heard at once and kept in the stored settings.
    void SetMasterVolume_BGM(float volume);
    void SetMasterVolume_SFX(float volume);

    void PlayBGMLoop(Ref<AudioClip> newClip, float volume, float pitch, bool isRestartSameClip);
    void PlayBGMOnceAndLoop(Ref<AudioClip> newClip, Ref<AudioClip> nextClip, float volume,
                            float pitch, bool isRestartSameClip);
    /// Fades the present tune out and the new one in, over `transition` game seconds each.
    void PlayBGMwithFade(Ref<AudioClip> newClip, float volume, float transition);
    void PlayBGMwithCrossFade(Ref<AudioClip> newClip, float volume, float transition);
    void ChangeBgmPitch(float pitch);
    void SetPitch(SoundType soundType, float pitch);
    void PauseBGM();
    void ResumeBGM();
    /// Resumes the music and the looping effect at the end of the next frame.
    void DelayResumeBGM();

    /// With `isOverride` the master volume does not cap `volume`.
    void PlaySFX(Ref<AudioClip> newClip, float volume, bool isOverride);
    void Play3DSfx(Ref<AudioClip> newClip, Vec3 position, float volume);
    /// Replaces the looping effect.
    void PlaySFXWithLoop(Ref<AudioClip> newClip, float volume);
    void PauseSFXWithLoop();
    /// Lets the present pass finish.
    void StopSFXWithLoop();
    void ResumeSFXWithLoop();

    Ref<AudioSource> ActiveBGM() const { return isBGM_OnePlaying ? BGM_One : BGM_Two; }

private:
    void OnCreate() override;
    void Init();
    Routine Fade(Ref<AudioSource> source, Ref<AudioClip> newClip, float volume, float transition);
    Routine ResumeLater();

    static inline Ref<SoundManager> _instance;
    Ref<Entity> _audioSource_3D;
    float masterVolume_BGM = DEFAULT_VOLUME;
    float masterVolume_SFX = DEFAULT_VOLUME;
    bool isBGM_OnePlaying = false;
};
