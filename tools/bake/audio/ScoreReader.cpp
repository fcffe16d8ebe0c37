/*
 * Reads effects and music from JSON into scores. Both share the reading of tracks, room and echo;
 * an effect then gets its notes layer by layer, while music goes through an arranger that walks
 * the sections in order and keeps the time. Patterns become notes here, and nothing is
 * synthesised. In each reader `refuseOthers` comes last, after the known fields have been asked
 * for.
 */
#include "bake/audio/ScoreReader.h"

#include "bake/audio/Fields.h"
#include "bake/audio/InstrumentReader.h"
#include "bake/audio/Pattern.h"

#include <map>

namespace bake::audio {

using engine::JsonView;

namespace {

/// A bar of music must split into a whole share of this, which catches a word too many or too few.
constexpr std::size_t TICKS_PER_BAR = 96;

// `what` only words the error, as in: there is no chord "Am".
JsonView lookUp(JsonView table, std::string_view name, std::string_view what) {
    if (!table[name].exists())
        throw std::invalid_argument(fmt::format("there is no {} \"{}\"", what, name));
    return table[name];
}

// Takes the instrument by its name in the library or written out in place. The notes stay empty
// for the caller to fill.
Track readTrack(Fields& fields, JsonView library) {
    const JsonView instrument = fields["instrument"];
    return {
        .instrument = readInstrument(
            instrument.isString() ? lookUp(library["instruments"], instrument.asString(), "instrument") : instrument),
        .level = fields.number("level", 0, -40, 20),
        .pan = fields.number("pan", 0, -1, 1),
        .spread = fields.number("spread", 0, 0, 1),
        .reverb = fields.number("reverb", 0, 0, 4),
        .echo = fields.number("echo", 0, 0, 4),
    };
}

/// `timeUnit` is the seconds that the echo's time counts in.
Score readScore(Fields& fields, Kind kind, float timeUnit) {
    // Without a "room" or an "echo" the defaults of Reverb and Echo stay in force.
    Score score{.kind = kind, .loudness = Fields::checked(fields["loudness"], "loudness", -60, 0)};
    if (const JsonView room = fields["room"]; room.exists())
        score.reverb = {Fields::checked(room.at(0), "room", 0.1f, 20),
                        Fields::checked(room.at(1), "room", 200, 20'000)};
    // At 120 beats a minute `timeUnit` is 0.5, so an echo time of 0.75 becomes 0.375 seconds.
    if (const JsonView echo = fields["echo"]; echo.exists())
        score.echo = {Fields::checked(echo.at(0), "echo", 0.01f, 4) * timeUnit,
                      Fields::checked(echo.at(1), "echo", 0, 0.9f)};
    return score;
}

Track readLayer(JsonView source, JsonView library) {
    Fields fields(source);
    Track track = readTrack(fields, library);
    const Pattern pattern(fields["notes"].asString("x"));
    // "step" is the length of a word in the first bar, and the other bars take the same time. With
    // a step of 0.1 and eight words a bar lasts 0.8 seconds, so four words in the next bar last
    // 0.2 each.
    const double barSeconds = fields.number("step", 0.1f, 0.001f, 60) * static_cast<double>(pattern.bars()[0].size());
    // An effect has no harmony: one empty chord for each bar makes the pattern play once through.
    track.notes = pattern.play(std::vector<Chord>(pattern.bars().size()), fields.number("at", 0, 0, 60), barSeconds);
    fields.refuseOthers();
    return track;
}

/// Lays the sections of a piece end to end.
class Arranger {
public:
    Arranger(Fields& piece, JsonView library, double barSeconds)
        : chords_(piece["chords"]), patterns_(piece["patterns"]), library_(library), barSeconds_(barSeconds) {
        for (const auto& [name, source] : piece["tracks"].members()) {
            // An octave is 12 semitones. The cast drops fractions, so 1.5 shifts by 12.
            Fields fields(source);
            parts_[std::string(name)] = {readTrack(fields, library),
                                         12 * static_cast<int>(fields.number("octave", 0, -4, 4))};
            fields.refuseOthers();
        }
    }

    void append(JsonView section) {
        Fields fields(section);
        // The words are views into this string, so it must outlive the loop below.
        const std::string names = fields["chords"].asString();
        std::vector<Chord> chords;
        for (const std::string_view name : wordsOf(names))
            chords.push_back(parseChord(lookUp(chords_, name, "chord").asString()));

        // A track that the section does not name rests for the whole of it.
        for (auto& [name, part] : parts_) {
            if (!fields[name].exists())
                continue;
            for (Note note : patternFor(fields[name].asString(), chords.size()).play(chords, seconds_, barSeconds_)) {
                note.pitch += part.shift;
                part.track.notes.push_back(note);
            }
        }
        fields.refuseOthers();
        // Moves on by the chords, whichever tracks played: four chords in bars of 2 seconds put
        // the next section 8 seconds later.
        seconds_ += barSeconds_ * static_cast<double>(chords.size());
    }

    [[nodiscard]] double seconds() const { return seconds_; }

    [[nodiscard]] std::vector<Track> tracks() const {
        std::vector<Track> tracks;
        for (const auto& [name, part] : parts_)
            tracks.push_back(part.track);
        return tracks;
    }

private:
    struct Part {
        Track track;
        int shift = 0;
    };

    // A pattern of the piece hides one of the same name in the library. Two bars fit under eight
    // chords but not under three; a bar may have 8 or 12 words but not 7, since 96 / 7 leaves a
    // rest.
    [[nodiscard]] Pattern patternFor(const std::string& name, std::size_t barCount) const {
        Pattern pattern(
            lookUp(patterns_[name].exists() ? patterns_ : library_["patterns"], name, "pattern").asString());
        if (barCount % pattern.bars().size() != 0)
            throw std::invalid_argument(fmt::format("the pattern \"{}\" does not fill {} bars evenly", name, barCount));
        for (const auto& bar : pattern.bars())
            if (TICKS_PER_BAR % bar.size() != 0)
                throw std::invalid_argument(fmt::format("the pattern \"{}\" has a bar of {} words", name, bar.size()));
        return pattern;
    }

    JsonView chords_;
    JsonView patterns_;
    JsonView library_;
    double barSeconds_;
    double seconds_ = 0;
    std::map<std::string, Part> parts_;
};

} // namespace

Score readEffect(JsonView source, JsonView library) {
    Fields fields(source);
    Score score = readScore(fields, Kind::EFFECT, 1);
    // Without "loop" the length is 0, which marks a sound that ends.
    score.loopSeconds = fields.number("loop", 0, 0.1f, 60);
    for (const JsonView layer : fields["layers"].items())
        score.tracks.push_back(readLayer(layer, library));
    fields.refuseOthers();
    return score;
}

Score readMusic(JsonView source, JsonView library) {
    Fields fields(source);
    const float beatSeconds = 60 / Fields::checked(fields["tempo"], "tempo", 20, 300);
    Score score = readScore(fields, Kind::MUSIC, beatSeconds);
    // At a tempo of 120 a bar of 4 beats lasts 2 seconds.
    Arranger arranger(fields, library, beatSeconds * fields.number("beats", 4, 1, 12));
    for (const JsonView section : fields["sections"].items())
        arranger.append(section);
    // These are copies, so they are taken after the last section has been appended.
    score.tracks = arranger.tracks();
    score.loopSeconds = fields["loop"].asBool() ? arranger.seconds() : 0;
    fields.refuseOthers();
    return score;
}

} // namespace bake::audio
