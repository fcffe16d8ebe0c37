#pragma once

/// The effects that put a sound in a room. Each turns what is sent to it into only what comes back, at the same length.

#include "bake/audio/Clip.h"

namespace bake::audio {

struct Reverb {
    /// To fade by 60 dB.
    float seconds = 1;
    /// What lies above this fades faster.
    float brightnessHz = 5000;

    void apply(Clip& clip) const;
};

/// Repeats that go from side to side and grow duller.
struct Echo {
    float seconds = 0.1f;
    float feedback = 0.4f;

    void apply(Clip& clip) const;
    /// Until the repeats have faded by 60 dB.
    [[nodiscard]] float tailSeconds() const;
};

} // namespace bake::audio
