/*
 * Turns requests to play into sound channels, steered by a clock that each source keeps for
 * itself. Every late frame a source moves its time forward, opens a channel once that time has
 * reached 0, and passes volume, pitch, looping and place on to what is sounding. The state and the
 * end of a clip come from this clock and never from the channel, so a source goes through the same
 * states with no device. One-shots have no clock and last until their channel is finished.
 */
#include "engine/audio/audio.h"

#include <unistd.h>

#include <cstdio>

#include "engine/audio/sound_channel.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/log.h"

REGISTER(AudioSource, &AudioSource::Play, &AudioSource::Stop)
REGISTER(AudioListener)

namespace {

/// Runs `open` with the standard error going to the log file instead of the terminal. The sound
/// libraries write a page of their own attempts there when a machine has no sound device.
bool CapturingLibraryChatter(bool (*open)()) {
    std::FILE* chatter = std::tmpfile();
    const int terminal = chatter ? dup(STDERR_FILENO) : -1;
    if (terminal < 0) {
        return open();
    }
    // Flushing on both sides of the swap keeps the buffered text apart: what was written earlier
    // reaches the terminal, and what `open` wrote reaches the file.
    std::fflush(stderr);
    dup2(fileno(chatter), STDERR_FILENO);
    const bool opened = open();
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);

    std::rewind(chatter);
    char line[512];
    while (std::fgets(line, sizeof line, chatter)) {
        std::string_view text(line);
        if (text.ends_with('\n')) {
            text.remove_suffix(1);
        }
        Log::Info(text);
    }
    std::fclose(chatter);
    return opened;
}

}  // namespace

void Audio::OpenDevice() {
    if (!CapturingLibraryChatter(&SoundChannel::OpenDevice)) {
        Log::Warning("No sound device: playing in silence.");
    }
}

void Audio::CloseDevice() {
    SoundChannel::CloseDevice();
}

void Audio::EndFrame(float realSeconds) {
    SoundChannel::EndFrame(realSeconds);
}

Ref<AudioClip> AudioClip::FromText(const Node& text) {
    const Ref<AudioClip> clip = Content::Create<AudioClip>();
    clip->assetName = text.Text();
    try {
        clip->recipe = Recipe::Parse(text.Text());
    } catch (const std::invalid_argument& error) {
        text.Fail(error.what());
    }
    return clip;
}

void AudioClip::Prepare() const {
    SoundChannel::Prepare(recipe);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    if (state != State::Paused || current != clip) {
        time = 0;
    }
    // `PlayDelayed` negates its argument, so the time survives. Paused at 1.5, the clip goes on
    // from 1.5; paused at -0.4, it waits out the remaining 0.4 seconds.
    PlayDelayed(-time);
}

void AudioSource::PlayDelayed(float seconds) {
    channel.reset();
    current = clip;
    time = -seconds;
    state = current && IsRunning() ? State::Playing : State::Stopped;
    Advance(0);
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !IsRunning()) {
        return;
    }
    lastOneShot = oneShot;
    lastOneShotVolume = volume * volumeScale;
    if (SoundChannel::HasDevice() && lastOneShotVolume > 0) {
        // The scale is kept apart from the volume, so that later frames can multiply it by
        // whatever `volume` has become.
        oneShots.push_back({Sound(*oneShot, 0, lastOneShotVolume, false), volumeScale});
    }
}

void AudioSource::Pause() {
    if (state == State::Playing) {
        state = State::Paused;
        // Only `time` remembers the place; resuming opens a new channel there. One-shots play on.
        channel.reset();
    }
}

void AudioSource::Stop() {
    state = State::Stopped;
    time = 0;
    channel.reset();
    oneShots.clear();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnLateFrame() {
    Advance(Time::UnscaledDelta());
    if (channel) {
        Apply(*channel, volume, loop && IsPlaying());
    }
    std::erase_if(oneShots, [](const OneShot& it) { return it.channel->IsFinished(); });
    for (const OneShot& oneShot : oneShots) {
        Apply(*oneShot.channel, volume * oneShot.volumeScale, false);
    }
}

void AudioSource::Advance(float seconds) {
    if (state != State::Playing) {
        return;
    }
    // A delay runs in plain seconds, the clip at its pitch: at pitch 2 a frame of 0.1 seconds
    // moves it by 0.2. `current` is set here, as `PlayDelayed` enters Playing only with a clip.
    time += time < 0 ? seconds : seconds * pitch;
    if (time >= current->Length()) {
        // The channel is left to ring out: the device's clock may be a little behind ours.
        state = loop ? State::Playing : State::Stopped;
        time = loop ? Repeat(time, current->Length()) : 0;
    }
    if (IsPlaying() && time >= 0 && !channel && SoundChannel::HasDevice()) {
        channel = Sound(*current, time, volume, loop);
    }
}

std::unique_ptr<SoundChannel> AudioSource::Sound(const AudioClip& sound, float from, float gain,
                                                 bool looped) {
    auto started = std::make_unique<SoundChannel>(sound.recipe, from);
    Apply(*started, gain, looped);
    started->Play();
    return started;
}

void AudioSource::Apply(SoundChannel& target, float gain, bool looped) const {
    target.Set(Clamp01(gain), pitch, looped);
    if (spatial) {
        target.Place(Position(), minDistance, maxDistance);
    }
}

void AudioListener::OnLateFrame() {
    if (!SoundChannel::HasDevice()) {
        return;
    }
    const Vec3 forward = Forward();
    // Follows the view down to height 0: from a height of 10 with `forward.y` at -0.5 that is 20
    // units along it. A level or rising view never gets there, so the listener stays at the
    // object.
    const float toFloor = forward.y < 0 ? Position().y / -forward.y : 0;
    SoundChannel::SetListener(Position() + forward * toFloor);
}
