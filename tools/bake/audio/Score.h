#pragma once

/// A sound as notes on instruments: an effect is a short score, a piece of music a long one.

#include "bake/audio/Space.h"
#include "bake/audio/Voice.h"

#include <string_view>

namespace bake::audio {

struct Note {
    double start = 0;
    float seconds = 0;
    int pitch = 0;
    float gain = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    /// In dB against the other tracks. Each is measured first, so equal levels sound equally loud.
    float level = 0;
    /// From -1 (left) to 1.
    float pan = 0;
    /// How far single notes stray from `pan`.
    float spread = 0;
    /// The shares sent to the room.
    float reverb = 0;
    float echo = 0;
};

enum class Kind { EFFECT, MUSIC };

struct Score {
    Kind kind = Kind::EFFECT;
    std::vector<Track> tracks;
    Reverb reverb;
    Echo echo;
    /// In LUFS: the average of music, the loudest moment of an effect.
    float loudness = 0;
    /// What rings on past this length is heard at the start. 0 for a sound that ends.
    double loopSeconds = 0;
};

Clip render(const Score& score);

/// Why the clip must not ship (it is silent, clips, or starts or ends with a click); empty when it may.
std::string_view faultOf(const Clip& clip);

} // namespace bake::audio
