/*
 * Reads the text of a sound into voices with timed notes. `Recipe::Parse` cuts the text into lines
 * and hands them in order to one `RecipeReader`, which keeps the tempo, volume and loop settings
 * and starts a `VoiceReader` for each line that names a wave or instrument. Options must come
 * before steps, because steps take their pitch and duration from them. Only when all the lines are
 * read are patterns repeated to fill a loop and the total length worked out. Anything malformed
 * throws `std::invalid_argument`.
 */
#include "engine/audio/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using Words = std::vector<std::string_view>;

/// Longer sounds are a slip of the pen, and would take seconds and megabytes to synthesise.
constexpr float kMaxSeconds = 120;
constexpr float kDefaultNoteSeconds = 0.2F;
constexpr float kGhostNoteVolume = 0.45F;

const std::map<std::string_view, Voice::Wave> kWaves = {{"sine", Voice::Wave::Sine},
                                                        {"triangle", Voice::Wave::Triangle},
                                                        {"square", Voice::Wave::Square},
                                                        {"saw", Voice::Wave::Saw},
                                                        {"noise", Voice::Wave::Noise}};

/// An instrument is a wave with ready-made options, which the line may go on to change.
const std::map<std::string_view, std::string_view> kInstruments = {
    {"marimba", "sine overtone=4 shine=1.1 fade=3.5 ring=.22"},
    {"bell", "sine overtone=3.5 shine=1.6 fade=3 ring=.45"},
    {"pluck", "saw lp=4200>500 fade=2.5 ring=.08"},
    {"lead", "square lp=2600>1700 fade=.6 attack=.012 vib=5.5 depth=.006 ring=.03 vol=.3"},
    {"brass", "saw lp=1300>2600 fade=.5 attack=.03 ring=.04 vol=.3"},
    {"pad", "triangle lp=1400 fade=.5 attack=.12 ring=.15 vol=.15"},
    {"bass", "square lp=900>220 fade=.9 attack=.006"},
    {"kick", "sine 170>38 len=.17 fade=1.6 attack=.002 vol=.9"},
    {"snare", "noise hp=900 lp=7000>2500 len=.15 fade=3 attack=.002"},
    {"hat", "noise hp=7000 len=.05 fade=3 attack=.002 vol=.25"},
};

[[noreturn]] void Reject(std::string_view problem, std::string_view word) {
    throw std::invalid_argument(fmt::format("{} '{}'", problem, word));
}

// Runs of separators count as one, so no word is empty. The words are views into `text`, which
// must outlive them.
Words Split(std::string_view text, std::string_view separators) {
    Words words;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

float ParseNumber(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be a number: `12ms` is refused, as are negative and infinite values.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
        value < 0) {
        Reject("cannot read", word);
    }
    return value;
}

/// Hertz, or a note name such as A4, F#5 or Bb2.
float ParsePitch(std::string_view word) {
    // The place of a letter in this string is its distance from C in semitones, the blanks
    // standing for the sharps: E is at 4, F at 5, A at 9.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    const size_t letter = word.size() > 1 ? kSemitones.find(word[0]) : std::string_view::npos;
    if (letter == std::string_view::npos) {
        return ParseNumber(word);
    }
    const int accidental = (word[1] == '#') - (word[1] == 'b');
    const float octave = ParseNumber(word.substr(accidental == 0 ? 1 : 2));
    // Counts semitones from A4. Bb2 gives 2 * 12 + 11 - 1 - 57 = -23, and 440 * 2^(-23/12) is
    // about 116.5 Hz.
    return 440 * std::exp2((octave * 12 + int(letter) + accidental - kConcertA) / 12);
}

Sweep ParseSweep(std::string_view word) {
    const size_t arrow = word.find('>');
    const float from = ParsePitch(word.substr(0, arrow));
    const float to = arrow == std::string_view::npos ? from : ParsePitch(word.substr(arrow + 1));
    // A filter is therefore turned off only by leaving its option out, not by writing 0.
    if (from == 0 || to == 0) {
        Reject("a frequency must be above 0 in", word);
    }
    return {from, to};
}

/// Reads one voice: its options first, then the steps that turn into notes.
class VoiceReader {
public:
    // Takes the tempo in force when the voice begins; a tempo line further down does not reach it.
    explicit VoiceReader(float stepSeconds) : step(stepSeconds) {}

    void ReadOptions(const Words& words) {
        if (const auto instrument = kInstruments.find(words[0]); instrument != kInstruments.end()) {
            // An instrument's text starts with a wave, so this goes one level deep. The line's own
            // options are read afterwards and win over the ready-made ones.
            ReadOptions(Split(instrument->second, " "));
        } else if (const auto wave = kWaves.find(words[0]); wave != kWaves.end()) {
            voice.wave = wave->second;
        } else {
            Reject("unknown wave or instrument", words[0]);
        }
        std::for_each(words.begin() + 1, words.end(), [this](auto word) { ReadOption(word); });
    }

    void ReadSteps(std::string_view text) {
        for (const std::string_view word : Split(text, " \t|")) {
            // A word made up of these four signs is a rhythm, one step for each sign; any other
            // word is a note or chord that takes a single step.
            if (word.find_first_not_of("xo.-") != std::string_view::npos) {
                AddChord(word);
                continue;
            }
            for (const char sign : word) {
                AddSign(sign);
            }
        }
    }

    float PatternSeconds() const { return stepCount * step; }

    /// The finished voice, its pattern repeated until `fillSeconds` are filled.
    Voice Finish(float fillSeconds) {
        // Without steps the voice is one note at its start time, and a loop does not repeat it.
        if (stepCount == 0) {
            voice.notes.push_back({start, length > 0 ? length : kDefaultNoteSeconds, pitch});
            return voice;
        }
        // Rounds to whole passes, at least one. A pattern of 1.5 seconds in a loop of 4 gets 3
        // passes and runs 0.5 seconds past the loop's end. The division is sound because `Advance`
        // refuses steps of no duration.
        const int passes = std::max(1, int(std::lround(fillSeconds / PatternSeconds())));
        for (int pass = 0; pass < passes; ++pass) {
            for (Voice::Note note : pattern) {
                note.start += start + pass * PatternSeconds();
                // A `len` option replaces both the held steps and the ring.
                note.length = length > 0 ? length : note.length + ring;
                voice.notes.push_back(note);
            }
        }
        return voice;
    }

private:
    void ReadOption(std::string_view word) {
        const size_t equals = word.find('=');
        if (equals == std::string_view::npos) {
            pitch = ParseSweep(word);
            return;
        }
        const std::string_view name = word.substr(0, equals);
        const std::string_view value = word.substr(equals + 1);
        if (name == "lp" || name == "hp") {
            (name == "lp" ? voice.lowPass : voice.highPass) = ParseSweep(value);
            return;
        }
        NumberOption(name) = ParseNumber(value);
    }

    float& NumberOption(std::string_view name) {
        // The pointers lead into this very reader, so the table is built anew on each call and
        // stays right after the vector of voices has moved its elements.
        const std::pair<std::string_view, float*> options[] = {{"at", &start},
                                                               {"len", &length},
                                                               {"ring", &ring},
                                                               {"step", &step},
                                                               {"vol", &voice.volume},
                                                               {"attack", &voice.attack},
                                                               {"fade", &voice.fade},
                                                               {"vib", &voice.vibratoRate},
                                                               {"depth", &voice.vibratoDepth},
                                                               {"overtone", &voice.overtone},
                                                               {"shine", &voice.shine},
                                                               {"echo", &voice.echo}};
        for (const auto& [key, number] : options) {
            if (key == name) {
                return *number;
            }
        }
        Reject("unknown option", name);
    }

    void AddChord(std::string_view word) {
        // Marked before the notes are added, so that a following '-' lengthens the whole chord.
        heldFrom = pattern.size();
        for (const std::string_view note : Split(word, "+")) {
            pattern.push_back({PatternSeconds(), step, ParseSweep(note)});
        }
        Advance();
    }

    void AddSign(char sign) {
        if (sign == '-') {
            std::for_each(pattern.begin() + heldFrom, pattern.end(),
                          [this](Voice::Note& note) { note.length += step; });
        } else {
            // After a rest nothing is held, and a '-' there only lets time pass. With steps of
            // 0.125 seconds, `x--.` is one note of 0.375 seconds in a pattern of 0.5.
            heldFrom = pattern.size();
        }
        if (sign == 'x' || sign == 'o') {
            pattern.push_back({PatternSeconds(), step, pitch, sign == 'o' ? kGhostNoteVolume : 1});
        }
        Advance();
    }

    void Advance() {
        if (step <= 0) {
            Reject("a pattern needs a tempo line above it, or the option", "step");
        }
        ++stepCount;
    }

    Voice voice;
    Sweep pitch = {440, 440};
    float start = 0;
    float length = 0;
    float ring = 0;
    float step = 0;
    int stepCount = 0;
    std::vector<Voice::Note> pattern;
    /// The notes from this index on are still sounding, and a '-' lengthens them.
    size_t heldFrom = 0;
};

class RecipeReader {
public:
    void ReadLine(std::string_view line) {
        const size_t bar = line.find('|');
        const Words words = Split(line.substr(0, bar), " \t");
        // Settings are told by their word count too; `volume` with no number falls through and is
        // rejected as an unknown wave.
        if (words.size() == 1 && words[0] == "loop") {
            isLoop = true;
        } else if (words.size() == 2 && words[0] == "volume") {
            volume = std::min(1.0F, ParseNumber(words[1]));
        } else if (words.size() == 3 && words[0] == "tempo") {
            SetTempo(words[1], words[2]);
        } else if (!words.empty()) {
            voices.emplace_back(stepSeconds).ReadOptions(words);
        }
        if (bar == std::string_view::npos) {
            return;
        }
        if (voices.empty()) {
            Reject("no voice plays", line);
        }
        // A line that starts with a bar has no words of its own and carries on the pattern of the
        // voice above.
        voices.back().ReadSteps(line.substr(bar));
    }

    Recipe Finish() {
        Recipe recipe{.volume = volume};
        const float loopSeconds = isLoop ? LongestPattern() : 0;
        for (VoiceReader& reader : voices) {
            recipe.voices.push_back(reader.Finish(loopSeconds));
        }
        const float lastSound = LastSound(recipe);
        // Both ends count, since rests can make a loop longer than its last sound.
        if (lastSound <= 0 || std::max(lastSound, loopSeconds) > kMaxSeconds) {
            throw std::invalid_argument(
                fmt::format("a sound must last between 0 and {} seconds", kMaxSeconds));
        }
        // A loop without any pattern has 0 seconds here and falls back on its last sound.
        recipe.length = loopSeconds > 0 ? loopSeconds : lastSound;
        return recipe;
    }

private:
    void SetTempo(std::string_view beatsPerMinute, std::string_view stepsPerBeat) {
        const float stepsPerMinute = ParseNumber(beatsPerMinute) * ParseNumber(stepsPerBeat);
        if (stepsPerMinute == 0) {
            Reject("cannot keep the tempo", beatsPerMinute);
        }
        // A tempo of 120 with 4 steps to the beat makes 480 steps a minute, 0.125 seconds each.
        stepSeconds = 60 / stepsPerMinute;
    }

    float LongestPattern() const {
        float seconds = 0;
        for (const VoiceReader& voice : voices) {
            seconds = std::max(seconds, voice.PatternSeconds());
        }
        return seconds;
    }

    static float LastSound(const Recipe& recipe) {
        float end = 0;
        for (const Voice& voice : recipe.voices) {
            for (const Voice::Note& note : voice.notes) {
                // Echoes add to the end: at 0.25 seconds apart, three repeats add 0.75.
                end = std::max(end, note.start + note.length + voice.echo * Recipe::kEchoRepeats);
            }
        }
        return end;
    }

    std::vector<VoiceReader> voices;
    float stepSeconds = 0;
    float volume = 1;
    bool isLoop = false;
};

}  // namespace

Recipe Recipe::Parse(std::string_view text) {
    RecipeReader reader;
    for (const std::string_view line : Split(text, "\n;")) {
        try {
            reader.ReadLine(line);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("{} in \"{}\"", error.what(), line));
        }
    }
    // Faults found here concern the sound as a whole, so their message quotes no line.
    return reader.Finish();
}
