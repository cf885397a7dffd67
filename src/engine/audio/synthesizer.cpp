#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

#include "engine/audio/recipe.h"

namespace {

using Samples = std::vector<float>;
using Synthesizer::SampleRate;

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float Headroom = 0.9f;
constexpr float EchoVolume = 0.3f;
/// Even a held note ends with a ramp this long, or it would click.
constexpr float ReleaseSeconds = 0.008f;

size_t SampleCount(float seconds) {
    return size_t(std::lround(seconds * SampleRate));
}

/// The ear hears ratios, so a sweep covers equal ratios in equal times.
float ValueAt(Sweep sweep, float progress) {
    if (sweep.from == sweep.to) {
        return sweep.from;
    }
    return sweep.from * std::pow(sweep.to / sweep.from, progress);
}

/// Rounds off the jump of a saw wave over one sample, which keeps high notes from aliasing.
float SmoothSaw(float phase, float phaseStep) {
    const float saw = 2 * phase - 1;
    if (phase < phaseStep) {
        const float after = phase / phaseStep - 1;
        return saw + after * after;
    }
    if (phase > 1 - phaseStep) {
        const float before = (phase - 1) / phaseStep + 1;
        return saw - before * before;
    }
    return saw;
}

float Fraction(float value) {
    return value - std::floor(value);
}

class Oscillator {
public:
    explicit Oscillator(const Voice& voice) : voice(voice) {}

    float Next(float hertz, float envelope) {
        const float phaseStep = hertz / SampleRate;
        phase = Fraction(phase + phaseStep);
        if (voice.overtone == 0) {
            return Shape(phase, phaseStep);
        }
        overtonePhase = Fraction(overtonePhase + phaseStep * voice.overtone);
        const float bend = std::sin(overtonePhase * Turn) * voice.shine * envelope * envelope;
        return Shape(Fraction(phase + bend / Turn), phaseStep);
    }

private:
    float Shape(float at, float phaseStep) {
        switch (voice.wave) {
            case Voice::Wave::Sine:
                return std::sin(at * Turn);
            case Voice::Wave::Triangle:
                return 4 * std::abs(Fraction(at + 0.75f) - 0.5f) - 1;
            case Voice::Wave::Square:
                return 0.7f *
                       (SmoothSaw(at, phaseStep) - SmoothSaw(Fraction(at + 0.5f), phaseStep));
            case Voice::Wave::Saw:
                return SmoothSaw(at, phaseStep);
            case Voice::Wave::Noise:
                return 2 * float(noise()) / float(std::minstd_rand::max()) - 1;
        }
        return 0;
    }

    const Voice& voice;
    float phase = 0;
    float overtonePhase = 0;
    /// Not the game's dice: a match must play out alike with and without sound.
    std::minstd_rand noise;
};

/// A two-pole filter that stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        float low;
        float high;
    };

    Bands Next(float input, float cutOff) {
        constexpr float Damping = 1.2f;
        constexpr float HighestCutOff = 0.45f * SampleRate;
        if (cutOff != tunedTo) {
            tunedTo = cutOff;
            gain = std::tan(Turn / 2 * std::min(cutOff, HighestCutOff) / SampleRate);
        }
        const float high =
            (input - (Damping + gain) * bandState - lowState) / (1 + gain * (gain + Damping));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return {low, high};
    }

private:
    float tunedTo = 0;
    float gain = 0;
    float bandState = 0;
    float lowState = 0;
};

float Envelope(const Voice& voice, float time, float length) {
    const float rise = time < voice.attack ? time / voice.attack : 1;
    const float release = std::min(1.f, (length - time) / ReleaseSeconds);
    return rise * release * std::pow(1 - time / length, voice.fade);
}

Samples RenderNote(const Voice& voice, const Voice::Note& note) {
    Samples samples(SampleCount(note.length));
    Oscillator oscillator(voice);
    Filter lowPass;
    Filter highPass;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = float(i) / SampleRate;
        const float progress = time / note.length;
        const float envelope = Envelope(voice, time, note.length);
        const float vibrato = 1 + voice.vibratoDepth * std::sin(time * voice.vibratoRate * Turn);
        float sample = oscillator.Next(ValueAt(note.pitch, progress) * vibrato, envelope);
        if (voice.lowPass.from > 0) {
            sample = lowPass.Next(sample, ValueAt(voice.lowPass, progress)).low;
        }
        if (voice.highPass.from > 0) {
            sample = highPass.Next(sample, ValueAt(voice.highPass, progress)).high;
        }
        samples[i] = sample * envelope;
    }
    return samples;
}

/// What runs past the end wraps round, so that a loop has no seam. Any other sound is long enough.
void MixIn(Samples& mix, const Samples& note, float start, float volume) {
    size_t at = SampleCount(start) % mix.size();
    for (const float sample : note) {
        mix[at] += sample * volume;
        at = at + 1 == mix.size() ? 0 : at + 1;
    }
}

void MixVoice(Samples& mix, const Voice& voice) {
    // A tune repeats a few notes many times; each is worked out once.
    std::map<std::tuple<float, float, float>, Samples> rendered;
    const int repeats = voice.echo > 0 ? Recipe::EchoRepeats : 0;
    for (const Voice::Note& note : voice.notes) {
        Samples& samples = rendered[{note.pitch.from, note.pitch.to, note.length}];
        if (samples.empty()) {
            samples = RenderNote(voice, note);
        }
        float volume = voice.volume * note.volume;
        for (int repeat = 0; repeat <= repeats; ++repeat) {
            MixIn(mix, samples, note.start + repeat * voice.echo, volume);
            volume *= EchoVolume;
        }
    }
}

std::vector<int16_t> Quantize(const Samples& mix) {
    float peak = Headroom;
    for (const float sample : mix) {
        peak = std::max(peak, std::abs(sample));
    }
    const float scale = std::numeric_limits<int16_t>::max() * Headroom / peak;
    std::vector<int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [scale](float sample) { return int16_t(sample * scale); });
    return samples;
}

}  // namespace

std::vector<int16_t> Synthesizer::Render(const Recipe& recipe) {
    Samples mix(std::max<size_t>(1, SampleCount(recipe.length)));
    for (const Voice& voice : recipe.voices) {
        MixVoice(mix, voice);
    }
    return Quantize(mix);
}
