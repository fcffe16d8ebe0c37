#pragma once

#include "bake/audio/Clip.h"

namespace bake::audio {

/// How loud a clip is to the ear, in LUFS (the weighting of ITU-R BS.1770), measured over tenths of a second.
struct Loudness {
    static constexpr float SILENCE = -70;

    /// Leaves out the pauses.
    float average = SILENCE;
    float loudest = SILENCE;

    static Loudness of(const Clip& clip);
};

} // namespace bake::audio
