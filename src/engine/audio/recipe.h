#pragma once

#include <string_view>
#include <vector>

/// A value that glides from one number to another over the length of a note.
struct Sweep {
    float from = 0;
    float to = 0;
};

/// One line of a recipe: an oscillator with its envelope and filters, and the notes it plays.
struct Voice {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    struct Note {
        float start = 0;   ///< Seconds from the beginning of the sound.
        float length = 0;  ///< Seconds.
        Sweep pitch;       ///< Hertz.
        float volume = 1;
    };

    Wave wave = Wave::Sine;
    float volume = 0.5F;
    /// Seconds to full volume. Under about 2 ms a note starts with a click.
    float attack = 0.004F;
    /// How soon a note dies away: 0.2 holds it almost to its end, 4 is a short pluck.
    float fade = 2;
    Sweep lowPass;               ///< Hertz; 0 is off.
    Sweep highPass;              ///< Hertz; 0 is off.
    float vibratoRate = 0;       ///< Hertz.
    float vibratoDepth = 0.02F;  ///< Fraction of the pitch.
    /// Pitch of a second oscillator that bends the first, as a multiple of the note's pitch.
    float overtone = 0;
    /// Strength of that bend, which dies with the note: 1 is wooden, 3 is metallic.
    float shine = 1;
    float echo = 0;  ///< Seconds between repeats; 0 is dry.
    std::vector<Note> notes;
};

/// A sound as written in text; docs/sound.md gives the format.
struct Recipe {
    static constexpr int kEchoRepeats = 3;

    std::vector<Voice> voices;
    /// Seconds. In a loop, whatever rings past this point is heard again at the beginning.
    float length = 0;
    /// Scales the finished mix, so that a tune can stay below the effects.
    float volume = 1;

    /// Throws std::invalid_argument, naming the line and the word, for anything malformed.
    static Recipe Parse(std::string_view text);
};
