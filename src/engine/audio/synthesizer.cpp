/*
 * Turns a recipe into 16-bit mono samples. Each voice's notes are worked out one by one, through
 * an oscillator, optional filters and an envelope, then added with their echoes to a float mix as
 * long as the recipe, which is scaled and rounded to integers only once it is complete.
 * Oscillators and filters carry state from one sample to the next, so each note has its own and
 * its samples must be made in order. Calls share nothing but an atomic count, so that several
 * threads can render at the same time.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

#include "engine/audio/recipe.h"

namespace {

using Samples = std::vector<float>;
using Synthesizer::kSampleRate;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kHeadroom = 0.9F;
constexpr float kEchoVolume = 0.3F;
/// Even a held note ends with a ramp this long, or it would click.
constexpr float kReleaseSeconds = 0.008F;

size_t SampleCount(float seconds) {
    return size_t(std::lround(seconds * kSampleRate));
}

/// The ear hears ratios, so a sweep covers equal ratios in equal times.
float ValueAt(Sweep sweep, float progress) {
    // A steady value needs no power, and a sweep from 0 to 0 would otherwise divide zero by zero.
    // A sweep from 200 to 800 is at 400 halfway through.
    if (sweep.from == sweep.to) {
        return sweep.from;
    }
    return sweep.from * std::pow(sweep.to / sweep.from, progress);
}

/// Rounds off the jump of a saw wave over one sample, which keeps high notes from aliasing.
float SmoothSaw(float phase, float phaseStep) {
    const float saw = 2 * phase - 1;
    // `phase` runs from 0 to 1 and `phaseStep` is how much of that one sample covers. At phase 0
    // the saw is -1 and the correction +1; just before phase 1 they are +1 and -1. Both sides thus
    // meet at 0 in place of jumping.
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
    // `floor` wraps negative values upwards as well, -0.25 to 0.75, which a phase bent backwards
    // depends on.
    return value - std::floor(value);
}

class Oscillator {
public:
    explicit Oscillator(const Voice& voice) : voice(voice) {}

    float Next(float hertz, float envelope) {
        const float phaseStep = hertz / kSampleRate;
        phase = Fraction(phase + phaseStep);
        if (voice.overtone == 0) {
            return Shape(phase, phaseStep);
        }
        overtonePhase = Fraction(overtonePhase + phaseStep * voice.overtone);
        // The overtone shifts the phase at which the wave is read. The shift is in radians, hence
        // the division by a turn below. Squaring the envelope makes the brightness die sooner than
        // the volume: at half the envelope a quarter of the bend is left.
        const float bend = std::sin(overtonePhase * kTurn) * voice.shine * envelope * envelope;
        return Shape(Fraction(phase + bend / kTurn), phaseStep);
    }

private:
    float Shape(float at, float phaseStep) {
        switch (voice.wave) {
            case Voice::Wave::Sine:
                return std::sin(at * kTurn);
            case Voice::Wave::Triangle:
                return 4 * std::abs(Fraction(at + 0.75F) - 0.5F) - 1;
            case Voice::Wave::Square:
                // Two saws half a turn apart cancel to a level of -1 in the first half and +1 in
                // the second, with both edges already smoothed.
                return 0.7F *
                       (SmoothSaw(at, phaseStep) - SmoothSaw(Fraction(at + 0.5F), phaseStep));
            case Voice::Wave::Saw:
                return SmoothSaw(at, phaseStep);
            case Voice::Wave::Noise:
                return 2 * float(noise()) / float(std::minstd_rand::max()) - 1;
        }
        return 0;
    }

    // Held by reference, so the voice must outlive the oscillator.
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
        constexpr float kDamping = 1.2F;
        constexpr float kHighestCutOff = 0.45F * kSampleRate;
        // The tangent is worked out again only when the cut-off moves. The limit keeps its
        // argument below a quarter turn, where it would run off to infinity.
        if (cutOff != tunedTo) {
            tunedTo = cutOff;
            gain = std::tan(kTurn / 2 * std::min(cutOff, kHighestCutOff) / kSampleRate);
        }
        const float high =
            (input - (kDamping + gain) * bandState - lowState) / (1 + gain * (gain + kDamping));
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
    // With no attack the comparison is false from the first sample, so nothing is divided by zero.
    const float rise = time < voice.attack ? time / voice.attack : 1;
    const float release = std::min(1.F, (length - time) / kReleaseSeconds);
    return rise * release * std::pow(1 - time / length, voice.fade);
}

Samples RenderNote(const Voice& voice, const Voice::Note& note) {
    Samples samples(SampleCount(note.length));
    Oscillator oscillator(voice);
    Filter lowPass;
    Filter highPass;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = float(i) / kSampleRate;
        const float progress = time / note.length;
        const float envelope = Envelope(voice, time, note.length);
        const float vibrato = 1 + voice.vibratoDepth * std::sin(time * voice.vibratoRate * kTurn);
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
    // Needs a mix of at least one sample, which `Render` sees to. In a mix of 100, a note of 20
    // starting at 90 fills 90 to 99 and then 0 to 9.
    size_t at = SampleCount(start) % mix.size();
    for (const float sample : note) {
        mix[at] += sample * volume;
        at = at + 1 == mix.size() ? 0 : at + 1;
    }
}

void MixVoice(Samples& mix, const Voice& voice) {
    // A tune repeats a few notes many times; each is worked out once.
    std::map<std::tuple<float, float, float>, Samples> rendered;
    const int repeats = voice.echo > 0 ? Recipe::kEchoRepeats : 0;
    for (const Voice::Note& note : voice.notes) {
        // Start and volume are left out of the key because they are applied only in mixing.
        Samples& samples = rendered[{note.pitch.from, note.pitch.to, note.length}];
        if (samples.empty()) {
            samples = RenderNote(voice, note);
        }
        float volume = voice.volume * note.volume;
        // Repeat 0 is the note itself. From a volume of 0.5 the echoes follow at 0.15 and 0.045.
        for (int repeat = 0; repeat <= repeats; ++repeat) {
            MixIn(mix, samples, note.start + repeat * voice.echo, volume);
            volume *= kEchoVolume;
        }
    }
}

std::vector<int16_t> Quantize(const Samples& mix, float volume) {
    float peak = kHeadroom;
    for (const float sample : mix) {
        peak = std::max(peak, std::abs(sample));
    }
    // A mix that peaks at 0.9 or less is not made louder, so quiet recipes stay quiet. One that
    // peaks at 1.8 is halved, which brings its loudest sample to 0.9 of full scale, times the
    // recipe's volume.
    const float scale = std::numeric_limits<int16_t>::max() * volume * kHeadroom / peak;
    std::vector<int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [scale](float sample) { return int16_t(sample * scale); });
    return samples;
}

}  // namespace

namespace {
/// Recipes may be rendered on other threads than the game's.
std::atomic<int> rendered = 0;
}  // namespace

int Synthesizer::Rendered() {
    return rendered;
}

std::vector<int16_t> Synthesizer::Render(const Recipe& recipe) {
    ++rendered;
    Samples mix(std::max<size_t>(1, SampleCount(recipe.length)));
    for (const Voice& voice : recipe.voices) {
        MixVoice(mix, voice);
    }
    return Quantize(mix, recipe.volume);
}
