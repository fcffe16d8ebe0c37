#pragma once

/// The synthesiser's instruments. Times are in seconds from the start of a note, pitches in semitones (69 is A4).

#include "bake/audio/Filter.h"

#include <optional>

namespace bake::audio {

/// A value that moves in straight lines through its points and stays at the last; 0 without any.
struct Curve {
    struct Point {
        float time;
        float value;
    };

    std::vector<Point> points;

    [[nodiscard]] float at(float time) const;
};

/// Decay and release are the times to fade by 60 dB. Without sustain a note rings out, however short it is.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.3f;
    float sustain = 0;
    float release = 0.1f;

    [[nodiscard]] float at(float time, float noteSeconds) const;
    [[nodiscard]] float length(float noteSeconds) const;
};

struct Wobble {
    float hz = 0;
    float depth = 0;

    [[nodiscard]] float at(float time) const;
};

enum class Wave {
    SINE,
    SAW,
    SQUARE,
    NOISE,
    CRACKLE, ///< Ticks at random moments, as many in a second as the pitch has hertz.
};

/// Oscillators, then drive, then filters, then the envelope.
struct Voice {
    Wave wave = Wave::SINE;
    float gain = 1;
    Envelope envelope;
    Wobble tremolo; ///< Depth from 0 to 1.

    Curve pitch;    ///< Added to the note's.
    Wobble vibrato; ///< Depth in semitones.
    float fmRatio = 1;
    Curve fmDepth; ///< In radians; for a sine.

    int unison = 1;
    float detuneCents = 0;
    float width = 0; ///< From 0 (mono) to 1 (the two sides unrelated).
    float drive = 0;

    // Cutoffs as the base-2 logarithm of hertz, so that a sweep is even to the ear.
    std::optional<Curve> lowpass;
    std::optional<Curve> bandpass;
    std::optional<Curve> highpass;
    float resonance = Filter::FLAT;
    Wobble wander; ///< Moves the cutoffs; depth in octaves.
};

using Instrument = std::vector<Voice>;

/// One note with its release. The same arguments give the same frames.
Clip renderNote(const Instrument& instrument, int pitch, float seconds);

} // namespace bake::audio
