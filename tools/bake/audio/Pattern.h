#pragma once

#include "bake/audio/Score.h"

#include <span>
#include <string>

namespace bake::audio {

/// The pitches of a chord, the bass first.
using Chord = std::vector<int>;

/// "D2 F3 A3 C#4". Throws `std::invalid_argument`, as does all of this file.
Chord parseChord(std::string_view text);

std::vector<std::string_view> wordsOf(std::string_view text);

/// A line of notes as text (docs/content-formats.md): bars between "|", each shared evenly among its words.
class Pattern {
public:
    explicit Pattern(std::string_view text);

    [[nodiscard]] const std::vector<std::vector<std::string>>& bars() const { return bars_; }

    /// Plays one bar for each chord, repeating as needed.
    [[nodiscard]] std::vector<Note> play(std::span<const Chord> chords, double start, double barSeconds) const;

private:
    std::vector<std::vector<std::string>> bars_;
};

} // namespace bake::audio
