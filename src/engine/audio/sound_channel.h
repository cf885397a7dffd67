#pragma once

#include <glm/vec3.hpp>

#include <vector>

struct Recipe;

/// One sound being played on the device. Private to the audio system: the rest of it keeps
/// its own account of what is playing, so that nothing depends on there being a device.
class SoundChannel {
public:
    /// Opens the default output; false, and silence from then on, when there is none.
    static bool OpenDevice();
    /// Opens an output that plays nothing by itself: `Render` takes what it would have played.
    static bool OpenRenderer(int sampleRate);
    /// The next frames of a renderer, as pairs of left and right samples.
    static std::vector<float> Render(int frames);
    static void CloseDevice();
    static bool HasDevice();
    /// The point of the floor from which placed sounds are heard.
    static void SetListener(glm::vec3 position);
    /// Once a frame, after every sound has been started and set: sets the level of the whole
    /// mix for what plays next.
    static void EndFrame(float seconds);

    /// Starts making a recipe's samples ahead of its first channel, with or without a device,
    /// on a thread of its own: a tune takes longer than a frame. The first channel waits for them.
    static void Prepare(const Recipe& recipe);

    /// The recipe must outlive the device: its samples are kept under its address.
    SoundChannel(const Recipe& recipe, float startSeconds);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    void Play();
    void Set(float volume, float pitch, bool isLooping);
    /// Makes the sound come from a place in the world, and fade with distance.
    void Place(glm::vec3 position, float fullVolumeDistance, float silentDistance);
    bool IsFinished() const;

    /// The loudest that this sound can add to the mix in the moments ahead, before the level
    /// of the whole mix; `isStarting` counts it as playing from where it will start.
    float Loudness(bool isStarting) const;

private:
    float Attenuation() const;

    /// 0 when the device had no channel to spare; the sound is then dropped.
    unsigned source = 0;
    /// The loudest of each block of samples, from 0 to 1.
    const std::vector<float>* blockPeaks = nullptr;
    int startSample = 0;
    float volume = 1;
    float pitch = 1;
    bool isLooping = false;
    bool isPlaced = false;
    glm::vec3 position{0};
    float fullVolumeDistance = 0;
    float silentDistance = 0;
};
