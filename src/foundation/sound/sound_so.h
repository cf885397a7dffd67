#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"

class AudioClip;

/// A sound as content names it. Each playing picks one of its clips at random.
class SoundSO : public Asset {
public:
    std::vector<Ref<AudioClip>> AudioClips;
    float Volume = 1;
    FIELDS(AudioClips, Volume)

    virtual void PlaySound(bool /*playSfxLoop*/ = false) {}
    virtual void Play3DSound(Vec3 /*position*/, bool /*playSfxLoop*/ = false) {}

protected:
    /// Missing when there are no clips.
    Ref<AudioClip> PickClip() const;
};

/// An effect.
class SfxSO : public SoundSO {
public:
    void PlaySound(bool playSfxLoop = false) override;
    /// A loop has no position.
    void Play3DSound(Vec3 position, bool playSfxLoop = false) override;
    /// Plays at the asset's volume, even above the master volume.
    void PlaySoundOverride();
};

enum class SoundPlayBackType { Loop, OnceAndLoop, Fade, CrossFade };

/// A tune. Asking for the loop that is already playing lets it play on.
class BgmSO : public SoundSO {
public:
    OptionalRef<AudioClip> PlayOnceAudio;
    /// Game seconds of a fade.
    float TransitionTime = 1;
    SoundPlayBackType PlayBackType = SoundPlayBackType::Loop;
    FIELDS_WITH_BASE(SoundSO, PlayOnceAudio, TransitionTime, PlayBackType)

    void PlaySound(bool playSfxLoop = false) override;
};
