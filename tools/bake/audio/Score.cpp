/*
 * Turns a score into finished frames and names what keeps a clip from shipping. Each track is
 * rendered alone, measured and brought to its level, then shares of it go to the echo and the
 * reverb. A loop is closed before the final gain is measured, because the folded tail changes the
 * loudness.
 */
#include "bake/audio/Score.h"

#include "bake/audio/Loudness.h"

#include <map>

namespace bake::audio {

namespace {

/// Leaves room for the overshoot of the MP3 decoder.
constexpr float MAX_PEAK = 0.92f;
/// A step from or to silence above this is heard.
constexpr float MAX_EDGE = 0.01f;
constexpr float INAUDIBLE = 0.0007f;
constexpr double SEAM_SEARCH_SECONDS = 0.1;

/// Equal power; 1 on both sides in the middle.
Frame panGains(float pan) {
    // Pan plus spread may pass the ends, as 0.8 + 0.5 does, and the roots below would then get a
    // negative number.
    pan = std::clamp(pan, -1.0f, 1.0f);
    return {std::sqrt(1 - pan), std::sqrt(1 + pan)};
}

// Starts from the loop length, so the clip is never shorter than the loop that closeLoop cuts from
// it.
double lengthWithTail(const Score& score) {
    double end = score.loopSeconds;
    bool echoes = false;
    for (const Track& track : score.tracks) {
        echoes |= track.echo > 0;
        for (const Note& note : track.notes)
            for (const Voice& voice : track.instrument)
                end = std::max(end, note.start + voice.envelope.length(note.seconds));
    }
    return end + score.reverb.seconds + (echoes ? score.echo.tailSeconds() : 0);
}

void playTrack(const Track& track, Clip& clip) {
    // Music repeats itself, so most notes need not be synthesised again.
    std::map<std::pair<int, std::size_t>, Clip> rendered;
    float strayAngle = 0;
    for (const Note& note : track.notes) {
        // Start, gain and pan are applied while mixing, so pitch and length in frames are enough
        // of a key within one track.
        const auto [entry, isNew] = rendered.try_emplace({note.pitch, framesIn(note.seconds)});
        if (isNew)
            entry->second = renderNote(track.instrument, note.pitch, note.seconds);
        constexpr float GOLDEN_ANGLE = 2.39996f;
        // Steps of the golden angle scatter the notes without a short repeating pattern, and do so
        // alike in every bake.
        const float pan = track.pan + track.spread * std::sin(strayAngle += GOLDEN_ANGLE);
        mixInto(clip, entry->second, panGains(pan) * note.gain, framesIn(note.start));
    }
}

/// The gain that brings a clip to `target`; 0 for silence.
float gainTo(float target, const Clip& clip, Kind kind) {
    const Loudness loudness = Loudness::of(clip);
    const float measured = kind == Kind::MUSIC ? loudness.average : loudness.loudest;
    return measured > Loudness::SILENCE ? gainOf(target - measured) : 0;
}

Clip mixTracks(const Score& score) {
    const std::size_t length = framesIn(lengthWithTail(score));
    Clip mix(length);
    Clip reverb(length);
    Clip echo(length);
    Clip alone;
    for (const Track& track : score.tracks) {
        alone.assign(length, {});
        playTrack(track, alone);
        const float gain = gainTo(track.level, alone, score.kind);
        for (std::size_t i = 0; i < length; ++i) {
            const Frame frame = alone[i] * gain;
            mix[i] += frame;
            reverb[i] += frame * track.reverb;
            echo[i] += frame * track.echo;
        }
    }
    constexpr float ECHO_TO_REVERB = 0.4f;
    // The echo must be finished before it is mixed into the reverb, so that its repeats ring in
    // the room too.
    score.echo.apply(echo);
    mixInto(mix, echo, {1, 1});
    mixInto(reverb, echo, {ECHO_TO_REVERB, ECHO_TO_REVERB});
    score.reverb.apply(reverb);
    mixInto(mix, reverb, {1, 1});
    return mix;
}

/// Folds the tail onto the start, and begins where the wave crosses zero so that the first playing does not click.
void closeLoop(Clip& clip, std::size_t length) {
    // A tail longer than the loop wraps more than once: with a length of 100, frame 250 lands on
    // frame 50.
    for (std::size_t i = length; i < clip.size(); ++i)
        clip[i % length] += clip[i];
    clip.resize(length);

    // The louder of the two frames beside a cut. At `length` the cut lies between the last frame
    // and the first, which leaves the clip unrotated.
    const auto stepAt = [&](std::size_t i) { return std::max(clip[i - 1].peak(), clip[i % length].peak()); };
    std::size_t seam = length;
    for (std::size_t i = length - std::min(length - 1, framesIn(SEAM_SEARCH_SECONDS)); i < length; ++i)
        if (stepAt(i) < stepAt(seam))
            seam = i;
    std::rotate(clip.begin(), clip.begin() + static_cast<std::ptrdiff_t>(seam), clip.end());
}

} // namespace

Clip render(const Score& score) {
    Clip clip = mixTracks(score);
    const std::size_t loopFrames = framesIn(score.loopSeconds);
    if (loopFrames > 0)
        closeLoop(clip, loopFrames);

    const float gain = gainTo(score.loudness, clip, score.kind);
    for (Frame& frame : clip)
        frame = frame * gain;
    // Trimming follows the gain, as the threshold is meant for the final level. A loop keeps its
    // exact length.
    while (loopFrames == 0 && !clip.empty() && clip.back().peak() < INAUDIBLE)
        clip.pop_back();
    return clip;
}

std::string_view faultOf(const Clip& clip) {
    if (Loudness::of(clip).loudest <= Loudness::SILENCE)
        return "is silent";
    // Written as a negation so that a peak that is not a number fails as well.
    if (std::ranges::any_of(clip, [](Frame frame) { return !(frame.peak() <= MAX_PEAK); }))
        return "clips: lower its loudness";
    if (clip.front().peak() > MAX_EDGE)
        return "starts with a click: give every voice an attack";
    if (clip.back().peak() > MAX_EDGE)
        return "ends with a click: give every voice a release";
    return {};
}

} // namespace bake::audio
