#pragma once

#include <glm/vec3.hpp>

struct Recipe;

/// One sound being played on the device. Private to the audio system: the rest of it keeps
/// its own account of what is playing, so that nothing depends on there being a device.
class SoundChannel {
public:
    /// Opens the default output; false, and silence from then on, when there is none.
    static bool OpenDevice();
    static void CloseDevice();
    static bool HasDevice();
    /// The point of the floor from which placed sounds are heard.
    static void SetListener(glm::vec3 position);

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

private:
    /// 0 when the device had no channel to spare; the sound is then dropped.
    unsigned source = 0;
};
