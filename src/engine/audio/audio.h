#pragma once

#include <memory>
#include <vector>

#include "engine/audio/recipe.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

class Node;
class SoundChannel;

/// Without a device everything below behaves the same, in silence.
namespace Audio {
/// Opens the default output; with none, warns and carries on.
void OpenDevice();
void CloseDevice();
/// Once a frame, after every source has had its say: keeps all that plays under full scale.
void EndFrame(float realSeconds);
}  // namespace Audio

/// A sound, synthesised when first heard. Content writes its recipe in place: see docs/sound.md.
class AudioClip : public Asset {
public:
    static Ref<AudioClip> FromText(const Node& text);

    /// Seconds, at pitch 1.
    float Length() const { return recipe.length; }
    /// Starts making its samples, beside the frames, rather than in the frame that first plays it.
    void Prepare() const;

    Recipe recipe;
};

/// Plays one clip at a time, and any number of one-shots over it. The time scale does not touch
/// sound. Changes of volume, pitch and looping reach what is already playing.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    OptionalRef<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Heard from where the object stands: at full volume within `minDistance` of the listener,
    /// and not at all beyond `maxDistance`.
    bool spatial = false;
    float minDistance = 12;
    float maxDistance = 36;
    FIELDS(clip, volume, pitch, loop, spatial, minDistance, maxDistance)

    /// Goes on from a pause; otherwise starts the clip from its beginning.
    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
    void Pause();
    /// Ends the one-shots too.
    void Stop();
    /// Whether the clip is playing or waiting out its delay. One-shots do not count.
    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip; negative during a delay.
    float PlayTime() const { return time; }
    /// The one-shot last asked for, and the volume it was given.
    Ref<AudioClip> LastOneShot() const { return lastOneShot; }
    float LastOneShotVolume() const { return lastOneShotVolume; }

private:
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        std::unique_ptr<SoundChannel> channel;
        float volumeScale;
    };

    void OnDisable() override;
    void OnLateFrame() override;
    void Advance(float seconds);
    std::unique_ptr<SoundChannel> Sound(const AudioClip& sound, float from, float gain,
                                        bool looped);
    void Apply(SoundChannel& target, float gain, bool looped) const;

    State state = State::Stopped;
    Ref<AudioClip> current;
    float time = 0;
    std::unique_ptr<SoundChannel> channel;
    std::vector<OneShot> oneShots;
    Ref<AudioClip> lastOneShot;
    float lastOneShotVolume = 0;
};

/// Put on a camera: spatial sounds are heard from the point of the floor that it looks at.
class AudioListener : public Component {
    void OnLateFrame() override;
};
