#pragma once

#include <vector>

#include "engine/scene/component.h"

class SfxSO;
class SoundSO;

/// Plays its effects when an authored call asks.
class SoundEntity : public Component {
public:
    std::vector<Ref<SfxSO>> sfxList;
    FIELDS(sfxList)

    void PlayAudio();
    void PlayAudioOverride();
};

/// Plays an effect or a tune when an animation event asks.
class AnimatorSoundPlayer : public Component {
public:
    OptionalRef<SoundSO> soundSO;
    FIELDS(soundSO)

    void Play();
};
