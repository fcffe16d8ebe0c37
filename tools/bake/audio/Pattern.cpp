/*
 * Reads patterns written as text and plays them over a row of chords, one bar for each chord. The
 * constructor only splits the text into bars and words; notes are parsed in play(), because words
 * such as "0" or "*" mean something only with a chord. A mistake in a note therefore shows when
 * the pattern is played.
 */
#include "bake/audio/Pattern.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace bake::audio {

namespace {

constexpr float ACCENT_GAIN = 1.35f;
constexpr float SOFT_GAIN = 0.5f;
/// What "x" plays.
constexpr int MIDDLE_C = 60;

bool isDigit(std::string_view text) {
    return text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0]));
}

int parsePitch(std::string_view name) {
    // A letter's position is its distance from C in semitones, with spaces for the black keys: E
    // is at 4 and F at 5.
    constexpr std::string_view SCALE = "C D EF G A B";
    const std::size_t degree = SCALE.find(name.substr(0, 1));
    // A name too short to have an octave gets "?", which the test below refuses.
    const std::string_view accidental = name.size() > 1 ? name.substr(1, name.size() - 2) : "?";
    if (degree == std::string_view::npos || (!accidental.empty() && accidental != "#" && accidental != "b") ||
        !isDigit(name.substr(name.size() - 1)))
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
    // "C4" gives 12 * 5 + 0 = 60, and "F#3" gives 12 * 4 + 5 + 1 = 54.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(degree) + (accidental == "#") - (accidental == "b");
}

Chord pitchesOf(std::string_view name, const Chord& chord) {
    if (name == "x")
        return {MIDDLE_C};
    if (name != "*" && !isDigit(name))
        return {parsePitch(name)};

    // Digits count the chord's notes from 0. "*" means all but the first, so it needs a chord of
    // at least two.
    const std::size_t index = name == "*" ? 1 : name[0] - '0';
    if (index >= chord.size())
        throw std::invalid_argument(fmt::format("the chord has no note \"{}\"", name));
    return name == "*" ? Chord(chord.begin() + 1, chord.end()) : Chord{chord[index]};
}

void strike(std::string_view word, const Chord& chord, double start, float seconds, std::vector<Note>& notes) {
    // The last character alone sets the gain; then all trailing marks are cut off.
    const float gain = word.ends_with('!') ? ACCENT_GAIN : word.ends_with('?') ? SOFT_GAIN : 1;
    word = word.substr(0, word.find_last_not_of("!?") + 1);
    for (const std::string_view part : engine::split(word, '/')) {
        // Without a sign, the minimum moves the split to the end and the whole part is the name. A
        // plus is skipped before the number is read, while a minus stays. Over the chord C3 E3 G3,
        // "0+12/2" strikes 48 + 12 = 60 and 55 together.
        const std::size_t sign = std::min(part.find_first_of("+-"), part.size());
        const int shift = engine::leadingInt(part.substr(sign + part.substr(sign).starts_with('+')));
        for (const int pitch : pitchesOf(part.substr(0, sign), chord))
            notes.push_back({start, seconds, pitch + shift, gain});
    }
}

} // namespace

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words = engine::split(text, ' ');
    // Several spaces in a row leave empty words behind.
    std::erase(words, "");
    return words;
}

Chord parseChord(std::string_view text) {
    Chord chord;
    for (const std::string_view name : wordsOf(text))
        chord.push_back(parsePitch(name));
    return chord;
}

Pattern::Pattern(std::string_view text) {
    for (const std::string_view bar : engine::split(text, '|')) {
        const std::vector<std::string_view> words = wordsOf(bar);
        bars_.emplace_back(words.begin(), words.end());
    }
    // Refusing empty bars here keeps play() from dividing by zero, both in the choice of the bar
    // and in the length of a step.
    if (bars_.empty() || std::ranges::any_of(bars_, [](const auto& bar) { return bar.empty(); }))
        throw std::invalid_argument(fmt::format("\"{}\" has an empty bar", text));
}

std::vector<Note> Pattern::play(std::span<const Chord> chords, double start, double barSeconds) const {
    std::vector<Note> notes;
    std::size_t firstSounding = 0;
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        // The pattern starts over when there are more chords than bars: two bars over five chords
        // play as 0, 1, 0, 1, 0.
        const std::vector<std::string>& words = bars_[bar % bars_.size()];
        const double step = barSeconds / static_cast<double>(words.size());
        for (const std::string& word : words) {
            if (word == "-") {
                // Lengthens all notes of the latest strike, even across a bar line. After a rest
                // there are none, so the rest goes on: "C4 - . -" in a bar of 2 seconds holds C4
                // for 1 second and is then silent.
                for (Note& note : std::span(notes).subspan(firstSounding))
                    note.seconds += static_cast<float>(step);
            } else {
                // Moved for a rest as well, so that a later "-" does not lengthen the notes before
                // it.
                firstSounding = notes.size();
                if (word != ".")
                    strike(word, chords[bar], start, static_cast<float>(step), notes);
            }
            start += step;
        }
    }
    return notes;
}

} // namespace bake::audio
