/*
 * Turns the JSON of an instrument into voices, with a range check on each number. Every member of
 * a voice is read through one Fields object, which remembers the keys that were asked for;
 * whatever is left over is then refused as a typing mistake. Errors leave as exceptions, so no
 * half-read voice gets out.
 */
#include "bake/audio/InstrumentReader.h"

#include "bake/audio/Fields.h"

namespace bake::audio {

using engine::JsonView;

namespace {

// Bounds both the envelope's times and the times of curve points.
constexpr float MAX_SECONDS = 120;

Wave readWave(JsonView source) {
    constexpr std::pair<std::string_view, Wave> WAVES[] = {{"sine", Wave::SINE},
                                                           {"saw", Wave::SAW},
                                                           {"square", Wave::SQUARE},
                                                           {"noise", Wave::NOISE},
                                                           {"crackle", Wave::CRACKLE}};
    // The fallback makes a voice without a "wave" a sine.
    for (const auto& [name, wave] : WAVES)
        if (name == source.asString("sine"))
            return wave;
    throw std::invalid_argument(fmt::format("there is no wave {}", source.text()));
}

Curve readCurve(Fields& fields, std::string_view key, float least, float most) {
    const JsonView source = fields[key];
    Curve curve;
    // A bare value is short for a curve with one point at time 0.
    if (source.exists() && !source.isArray())
        curve.points.push_back({0, Fields::checked(source, key, least, most)});
    for (const JsonView point : source.items()) {
        // Each point's earliest time is that of the point before, so the times never go down:
        // after a point at 2 seconds, one at 1 is refused, but another at 2 is allowed.
        const float earliest = curve.points.empty() ? 0 : curve.points.back().time;
        curve.points.push_back(
            {Fields::checked(point.at(0), key, earliest, MAX_SECONDS), Fields::checked(point.at(1), key, least, most)});
    }
    return curve;
}

std::optional<Curve> readCutoff(Fields& fields, std::string_view key) {
    Curve curve = readCurve(fields, key, 10, 20'000);
    // No points means no filter, which the caller must be able to tell from a cutoff.
    if (curve.points.empty())
        return std::nullopt;
    // Cutoffs are kept as the base-2 logarithm of their hertz, so that equal steps are equal
    // musical intervals: 1024 Hz becomes 10 and 2048 Hz becomes 11. The lower limit of 10 Hz keeps
    // the logarithm finite.
    for (Curve::Point& point : curve.points)
        point.value = std::log2(point.value);
    return curve;
}

Wobble readWobble(Fields& fields, std::string_view key, float maxDepth) {
    const JsonView source = fields[key];
    if (!source.exists())
        return {};
    return {Fields::checked(source.at(0), key, 0, 200), Fields::checked(source.at(1), key, 0, maxDepth)};
}

Envelope readEnvelope(JsonView source) {
    const auto part = [&](std::size_t index, float most) {
        return Fields::checked(source.at(index), "envelope", 0, most);
    };
    // The short form gives two times alone. In the long form the third part is a level from 0 to
    // 1, and the other three are times.
    if (source.size() == 2)
        return {part(0, MAX_SECONDS), part(1, MAX_SECONDS)};
    return {part(0, MAX_SECONDS), part(1, MAX_SECONDS), part(2, 1), part(3, MAX_SECONDS)};
}

Voice readVoice(JsonView source) {
    Fields fields(source);
    // Gain is written in decibels and stored as a factor: 20 becomes 10, and the default 0 becomes
    // 1. Unison is cut to a whole number, so 2.7 gives 2.
    Voice voice{
        .wave = readWave(fields["wave"]),
        .gain = gainOf(fields.number("gain", 0, -60, 40)),
        .envelope = readEnvelope(fields["envelope"]),
        .tremolo = readWobble(fields, "tremolo", 1),
        .pitch = readCurve(fields, "pitch", -96, 96),
        .vibrato = readWobble(fields, "vibrato", 24),
        .fmRatio = fields.number("ratio", 1, 0.01f, 32),
        .fmDepth = readCurve(fields, "fm", 0, 20),
        .unison = static_cast<int>(fields.number("unison", 1, 1, 8)),
        .detuneCents = fields.number("detune", 0, 0, 200),
        .width = fields.number("width", 0, 0, 1),
        .drive = fields.number("drive", 0, 0, 50),
        .lowpass = readCutoff(fields, "lowpass"),
        .bandpass = readCutoff(fields, "bandpass"),
        .highpass = readCutoff(fields, "highpass"),
        .resonance = fields.number("resonance", Filter::FLAT, 0.3f, 40),
        .wander = readWobble(fields, "wander", 4),
    };
    // Has to follow all the reads above, because a key counts as known only once it was asked for.
    // A new member must be read before this line.
    fields.refuseOthers();
    return voice;
}

} // namespace

Instrument readInstrument(JsonView source) {
    // A single voice needs no array around it.
    if (!source.isArray())
        return {readVoice(source)};
    Instrument instrument;
    for (const JsonView voice : source.items())
        instrument.push_back(readVoice(voice));
    return instrument;
}

} // namespace bake::audio
