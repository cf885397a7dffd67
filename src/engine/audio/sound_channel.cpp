#include "engine/audio/sound_channel.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <unordered_map>

#include "engine/audio/recipe.h"
#include "engine/audio/synthesizer.h"

namespace {

/// The listener hovers this far above the floor. At 0, a sound one step to the left would be
/// heard in the left ear alone.
constexpr float kListenerHeight = 8;
/// Leaves room for sounds to overlap before the limiter has to duck them.
constexpr float kOutputVolume = 0.8F;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::unordered_map<const Recipe*, ALuint> buffers;

ALuint BufferOf(const Recipe& recipe) {
    ALuint& buffer = buffers[&recipe];
    if (buffer == 0) {
        const std::vector<int16_t> samples = Synthesizer::Render(recipe);
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     ALsizei(samples.size() * sizeof(int16_t)), Synthesizer::kSampleRate);
    }
    return buffer;
}

}  // namespace

bool SoundChannel::OpenDevice() {
    device = alcOpenDevice(nullptr);
    // Several hits in one frame add up to more than full scale.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        CloseDevice();
        return false;
    }
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    alListenerf(AL_GAIN, kOutputVolume);
    SetListener({0, 0, 0});
    return true;
}

void SoundChannel::CloseDevice() {
    for (const auto& [recipe, buffer] : buffers) {
        alDeleteBuffers(1, &buffer);
    }
    buffers.clear();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) {
        alcCloseDevice(device);
    }
    context = nullptr;
    device = nullptr;
}

bool SoundChannel::HasDevice() {
    return context != nullptr;
}

// The device's listener looks along -z, so the floor becomes its x-y plane, seen from above.
void SoundChannel::SetListener(glm::vec3 position) {
    alListener3f(AL_POSITION, position.x, position.z, kListenerHeight);
}

SoundChannel::SoundChannel(const Recipe& recipe, float startSeconds) {
    alGenSources(1, &source);
    if (source == 0) {
        return;
    }
    alSourcei(source, AL_BUFFER, ALint(BufferOf(recipe)));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_SEC_OFFSET, startSeconds);
}

SoundChannel::~SoundChannel() {
    if (source != 0 && HasDevice()) {
        alDeleteSources(1, &source);
    }
}

void SoundChannel::Play() {
    alSourcePlay(source);
}

void SoundChannel::Set(float volume, float pitch, bool isLooping) {
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, isLooping);
}

void SoundChannel::Place(glm::vec3 position, float fullVolumeDistance, float silentDistance) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(source, AL_POSITION, position.x, position.z, 0);
    alSourcef(source, AL_REFERENCE_DISTANCE, fullVolumeDistance);
    alSourcef(source, AL_MAX_DISTANCE, silentDistance);
}

bool SoundChannel::IsFinished() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}
