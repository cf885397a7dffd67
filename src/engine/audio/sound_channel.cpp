#include "engine/audio/sound_channel.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <future>
#include <unordered_map>

#include "engine/audio/recipe.h"
#include "engine/audio/synthesizer.h"

namespace {

/// The listener hovers this far above the floor. At 0, a sound one step to the left would be
/// heard in the left ear alone.
constexpr float kListenerHeight = 8;
/// The level of the whole mix while little plays: room for a few sounds to overlap as they are.
constexpr float kOutputVolume = 0.8F;
/// The loudest that the mix may reach, 1 dB under full scale. Where the sounds that play could
/// add up to more, the whole mix is turned down at once, before they are heard, and comes back
/// slowly afterwards. The device's own limiter, which works at full scale, is kept behind it.
constexpr float kCeiling = 0.89F;
/// Samples that the loudest of them stands for, when the mix looks ahead: 8 ms.
constexpr int kBlockSamples = 256;
/// How far ahead of each sound the mix looks: longer than a slow frame, since the level is set
/// once a frame. Longer turns the mix down earlier than it needs.
constexpr float kLookaheadSeconds = 0.05F;
/// Seconds in which the level comes two thirds of the way back up once the mix allows it.
/// Shorter pumps audibly between hits; longer leaves a fight quiet after it is over.
constexpr float kReleaseSeconds = 0.25F;

struct Buffer {
    ALuint id = 0;
    std::vector<float> blockPeaks;
};

/// A recipe's samples, and the loudest of each block of them.
struct Made {
    std::vector<int16_t> samples;
    std::vector<float> blockPeaks;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool isRenderer = false;
std::unordered_map<const Recipe*, Buffer> buffers;
/// Samples being made ahead, on a thread of their own, until a channel gives them to the device.
std::unordered_map<const Recipe*, std::future<Made>> prepared;
std::vector<const SoundChannel*> channels;
glm::vec3 listener{0, 0, kListenerHeight};
float level = kOutputVolume;

std::vector<float> BlockPeaks(const std::vector<int16_t>& samples) {
    std::vector<float> peaks((samples.size() + kBlockSamples - 1) / kBlockSamples);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float loudness = std::abs(float(samples[i])) / 32768;
        peaks[i / kBlockSamples] = std::max(peaks[i / kBlockSamples], loudness);
    }
    return peaks;
}

Made Make(const Recipe& recipe) {
    Made made{.samples = Synthesizer::Render(recipe)};
    made.blockPeaks = BlockPeaks(made.samples);
    return made;
}

const Buffer& BufferOf(const Recipe& recipe) {
    Buffer& buffer = buffers[&recipe];
    if (buffer.id == 0) {
        const auto ahead = prepared.find(&recipe);
        Made made = ahead != prepared.end() ? ahead->second.get() : Make(recipe);
        if (ahead != prepared.end()) {
            prepared.erase(ahead);
        }
        alGenBuffers(1, &buffer.id);
        alBufferData(buffer.id, AL_FORMAT_MONO16, made.samples.data(),
                     ALsizei(made.samples.size() * sizeof(int16_t)), Synthesizer::kSampleRate);
        buffer.blockPeaks = std::move(made.blockPeaks);
    }
    return buffer;
}

/// The most that every sound together can reach in the moments ahead, before the level.
float MixLoudness(const SoundChannel* starting) {
    float loudness = 0;
    for (const SoundChannel* channel : channels) {
        loudness += channel->Loudness(channel == starting);
    }
    return loudness;
}

float LevelFor(float loudness) {
    return loudness * kOutputVolume > kCeiling ? kCeiling / loudness : kOutputVolume;
}

void SetLevel(float newLevel) {
    level = newLevel;
    alListenerf(AL_GAIN, level);
}

bool MakeContext(const ALCint* attributes) {
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        SoundChannel::CloseDevice();
        return false;
    }
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    SetLevel(kOutputVolume);
    SoundChannel::SetListener({0, 0, 0});
    return true;
}

}  // namespace

bool SoundChannel::OpenDevice() {
    device = alcOpenDevice(nullptr);
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return MakeContext(attributes);
}

bool SoundChannel::OpenRenderer(int sampleRate) {
    const auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    device = openLoopback ? openLoopback(nullptr) : nullptr;
    isRenderer = device != nullptr;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return MakeContext(attributes);
}

std::vector<float> SoundChannel::Render(int frames) {
    std::vector<float> stereo(std::size_t(std::max(frames, 0)) * 2);
    if (isRenderer && frames > 0) {
        const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
            alcGetProcAddress(device, "alcRenderSamplesSOFT"));
        render(device, stereo.data(), frames);
    }
    return stereo;
}

void SoundChannel::CloseDevice() {
    for (const auto& [recipe, buffer] : buffers) {
        alDeleteBuffers(1, &buffer.id);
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
    isRenderer = false;
}

bool SoundChannel::HasDevice() {
    return context != nullptr;
}

// The device's listener looks along -z, so the floor becomes its x-y plane, seen from above.
void SoundChannel::SetListener(glm::vec3 position) {
    listener = {position.x, position.z, kListenerHeight};
    alListener3f(AL_POSITION, listener.x, listener.y, listener.z);
}

void SoundChannel::EndFrame(float seconds) {
    if (!HasDevice()) {
        return;
    }
    const float target = LevelFor(MixLoudness(nullptr));
    const float released = level + (target - level) * (1 - std::exp(-seconds / kReleaseSeconds));
    SetLevel(std::min(target, released));
}

void SoundChannel::Prepare(const Recipe& recipe) {
    if (!buffers.contains(&recipe) && !prepared.contains(&recipe)) {
        // A copy, since the thread may outlive the caller's hold on the recipe.
        prepared.emplace(&recipe,
                         std::async(std::launch::async, [copy = recipe] { return Make(copy); }));
    }
}

SoundChannel::SoundChannel(const Recipe& recipe, float startSeconds) {
    alGenSources(1, &source);
    if (source == 0) {
        return;
    }
    const Buffer& buffer = BufferOf(recipe);
    blockPeaks = &buffer.blockPeaks;
    startSample = std::max(0, int(startSeconds * Synthesizer::kSampleRate));
    alSourcei(source, AL_BUFFER, ALint(buffer.id));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_SEC_OFFSET, startSeconds);
    channels.push_back(this);
}

SoundChannel::~SoundChannel() {
    std::erase(channels, this);
    if (source != 0 && HasDevice()) {
        alDeleteSources(1, &source);
    }
}

void SoundChannel::Play() {
    if (source == 0) {
        return;
    }
    // Turned down before it starts, so that no sample of it is heard above the ceiling.
    SetLevel(std::min(level, LevelFor(MixLoudness(this))));
    alSourcePlay(source);
}

void SoundChannel::Set(float newVolume, float newPitch, bool looping) {
    volume = newVolume;
    pitch = newPitch;
    isLooping = looping;
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, isLooping);
}

void SoundChannel::Place(glm::vec3 where, float fullVolumeAt, float silentAt) {
    isPlaced = true;
    position = {where.x, where.z, 0};
    fullVolumeDistance = fullVolumeAt;
    silentDistance = silentAt;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, fullVolumeDistance);
    alSourcef(source, AL_MAX_DISTANCE, silentDistance);
}

float SoundChannel::Loudness(bool isStarting) const {
    if (source == 0 || blockPeaks->empty()) {
        return 0;
    }
    ALint offset = startSample;
    if (!isStarting) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            return 0;
        }
        alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    }
    const auto blocks = std::ssize(*blockPeaks);
    const auto ahead = std::ptrdiff_t(
        std::ceil(kLookaheadSeconds * Synthesizer::kSampleRate * pitch / kBlockSamples) + 1);
    float peak = 0;
    for (std::ptrdiff_t block = offset / kBlockSamples, end = block + ahead; block < end; ++block) {
        if (block >= blocks && !isLooping) {
            break;
        }
        peak = std::max(peak, (*blockPeaks)[std::size_t(block % blocks)]);
    }
    return peak * volume * Attenuation();
}

// As the device's distance model, linear and clamped, reckons it.
float SoundChannel::Attenuation() const {
    if (!isPlaced || silentDistance <= fullVolumeDistance) {
        return 1;
    }
    const float distance =
        std::clamp(glm::distance(position, listener), fullVolumeDistance, silentDistance);
    return 1 - (distance - fullVolumeDistance) / (silentDistance - fullVolumeDistance);
}

bool SoundChannel::IsFinished() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}
