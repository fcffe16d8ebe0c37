/*
 * Turns one line of a rig's animation into engine tracks. The target picks parts by pattern before
 * its last dot and channels after it, and the words of the score become keys and options. The
 * score is read once for all parts, into a `Score` whose keys have their times filled in and whose
 * spline, if asked for, is already cut into straight pieces. It is then laid out for each part and
 * channel, where mirroring, phase and lag depend on the part's place in the list. A bad word ends
 * the whole reading with an exception.
 */
#include "bake/skeleton/Score.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <charconv>

namespace bake {
namespace {

using engine::Channel;
using engine::KeyEase;
using enum engine::Channel;

/// A spline is baked as this many straight pieces between two keys.
constexpr int SPLINE_STEPS = 6;

template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

struct Key {
    // Empty while the word gave none; `spreadTimes` fills it, and the code after that reads it
    // unchecked.
    std::optional<float> time;
    /// One for each channel of the target.
    std::vector<float> values;
    KeyEase ease = KeyEase::SMOOTH;
};

struct Score {
    std::vector<Key> keys;
    bool isSpline = false;
    bool mirrors = false;
    float times = 1;
    // A share of the duration, not seconds. Whole turns drop out, so 1.25 acts as 0.25.
    float shift = 0;
    float stagger = 0;
    float lag = 0;
};

float number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // `from_chars` stops at the first character that it can't use, and it accepts "inf" and "nan".
    // So the end and the finiteness are both checked, and "12px" is refused.
    if (error != std::errc() || end != text.end() || !std::isfinite(value))
        refuse("\"{}\" is not a number", text);
    return value;
}

std::vector<Channel> channelsNamed(std::string_view name) {
    if (name == "move")
        return {X, Y};
    if (name == "scale")
        return {SCALE_X, SCALE_Y};
    if (name == "color")
        return {RED, GREEN, BLUE};
    if (const auto channel = engine::enumNamed<Channel>(engine::CHANNEL_NAMES, name))
        return {*channel};
    refuse("the channel \"{}\" is none of move, scale, color, {}", name, fmt::join(engine::CHANNEL_NAMES, ", "));
}

// The order of the result, pattern by pattern and then as in `cast.parts`, gives each part its
// place, on which stagger, lag and mirroring depend. Each pattern must match something, so a
// misspelt name is refused even beside one that matches.
std::vector<std::size_t> partsNamed(std::string_view patterns, const Cast& cast) {
    std::vector<std::size_t> found;
    for (const std::string_view piece : engine::split(patterns, ',')) {
        const std::string pattern(engine::trim(piece));
        const std::size_t before = found.size();
        for (std::size_t i = 0; i < cast.parts.size(); ++i)
            if (fnmatch(pattern.c_str(), cast.parts[i].name.c_str(), 0) == 0)
                found.push_back(i);
        if (found.size() == before)
            refuse("the drawing has no part \"{}\"", pattern);
    }
    return found;
}

std::vector<float> colorValues(std::string_view text) {
    unsigned rgb = 0;
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end())
        refuse("\"{}\" is not a colour like #5fd4ff", text);
    // "#5fd4ff" gives 95/255, 212/255 and 255/255, about 0.37, 0.83 and 1.
    return {float(rgb >> 16) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255};
}

std::vector<float> readValues(std::string_view text, std::span<const Channel> channels, const Cast& cast) {
    if (channels.size() == 3)
        return colorValues(text);
    if (channels[0] == SKIN) {
        const auto skin = std::ranges::find(cast.skins, text);
        if (skin == cast.skins.end())
            refuse("there is no skin \"{}\"", text);
        // A skin's value is its place in `cast.skins`, counted from 0.
        return {float(skin - cast.skins.begin())};
    }
    std::vector<float> values;
    for (const std::string_view piece : engine::split(text, ','))
        values.push_back(number(piece));
    // One number serves all channels of the target: 1.2 for `scale` becomes 1.2, 1.2.
    if (values.size() == 1)
        values.resize(channels.size(), values[0]);
    if (values.size() != channels.size())
        refuse("\"{}\" must be {} number(s)", text, channels.size());
    return values;
}

void readOption(Score& score, std::string_view name, float value) {
    static constexpr std::pair<std::string_view, float Score::*> OPTIONS[]{
        {"times", &Score::times}, {"shift", &Score::shift}, {"stagger", &Score::stagger}, {"lag", &Score::lag}};
    for (const auto& [known, member] : OPTIONS)
        if (known == name) {
            score.*member = value;
            return;
        }
    refuse("\"{}\" is none of times, shift, stagger, lag", name);
}

/// Keys without a time share out evenly what lies between those that have one.
void spreadTimes(std::vector<Key>& keys, float duration) {
    if (keys.empty())
        refuse("there are no keys");
    // Both ends get a time first, so that each gap has a timed key on either side. With four keys
    // in 1 second and only the third timed, at 0.6, the times become 0, 0.3, 0.6 and 1.
    keys.front().time = keys.front().time.value_or(0);
    keys.back().time = keys.back().time.value_or(duration);
    for (std::size_t from = 0, to = 1; to < keys.size(); ++to) {
        if (!keys[to].time)
            continue;
        if (keys[to].time < keys[from].time || keys[to].time > duration)
            refuse("the time {} is out of order or beyond the end", *keys[to].time);
        for (std::size_t i = from + 1; i < to; ++i)
            keys[i].time = std::lerp(*keys[from].time, *keys[to].time, float(i - from) / float(to - from));
        from = to;
    }
}

/// Catmull-Rom through the keys; one that ends as it begins is smooth across the loop.
std::vector<Key> splineThrough(const std::vector<Key>& keys) {
    const std::size_t last = keys.size() - 1;
    const bool closed = keys.front().values == keys.back().values;
    std::vector<Key> curve{keys.front()};
    for (std::size_t i = 0; i < last; ++i) {
        // The slope at an end needs a neighbour beyond it. A closed curve takes it from the other
        // end and skips the doubled key: before the first comes `last - 1`, after the last comes
        // key 1. An open curve repeats its end key.
        const Key& before = keys[i > 0 ? i - 1 : closed ? last - 1 : 0];
        const Key& after = keys[i + 1 < last ? i + 2 : closed ? 1 : last];
        for (int step = 1; step <= SPLINE_STEPS; ++step) {
            const float t = float(step) / SPLINE_STEPS;
            Key key{std::lerp(*keys[i].time, *keys[i + 1].time, t), {}, KeyEase::LINEAR};
            for (std::size_t channel = 0; channel < before.values.size(); ++channel) {
                const float a = before.values[channel];
                const float b = keys[i].values[channel];
                const float c = keys[i + 1].values[channel];
                const float d = after.values[channel];
                // At t = 0 this is b and at t = 1 it is c, so the curve passes through the keys
                // themselves.
                key.values.push_back(b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
            }
            curve.push_back(std::move(key));
        }
    }
    return curve;
}

Score readScore(std::string_view text, std::span<const Channel> channels, float duration, const Cast& cast) {
    // Nothing lies between two skins, or between shown and hidden, so these keys step whatever
    // ease the line names.
    const bool onlyJumps = channels[0] == VISIBLE || channels[0] == SKIN;
    Score score;
    KeyEase ease = KeyEase::SMOOTH;
    for (const std::string_view word : engine::split(text, ' ')) {
        const std::size_t equals = word.find('=');
        // Without a colon this is `npos`, and `colon + 1` below wraps to 0, so the whole word is
        // read as values.
        const std::size_t colon = word.find(':');
        // An ease holds for the keys written after it, until another is named.
        if (const auto named = engine::enumNamed<KeyEase>(engine::EASE_NAMES, word))
            ease = *named;
        else if (word == "spline")
            score.isSpline = true;
        else if (word == "mirror")
            score.mirrors = true;
        else if (equals != word.npos)
            readOption(score, word.substr(0, equals), number(word.substr(equals + 1)));
        else if (!word.empty())
            score.keys.push_back({colon == word.npos ? std::nullopt : std::optional(number(word.substr(0, colon))),
                                  readValues(word.substr(colon + 1), channels, cast),
                                  onlyJumps ? KeyEase::STEP : ease});
    }
    // The times can be shared out only when the last key is known, and the spline needs them all.
    spreadTimes(score.keys, duration);
    if (score.isSpline)
        score.keys = splineThrough(score.keys);
    return score;
}

/// `place` is the part's place among those that share the score.
engine::Track trackOf(const Score& score, std::size_t place, Channel channel, std::size_t column, float duration) {
    const float phase = score.shift + score.stagger * float(place);
    // The phase keeps only its fraction: stagger=0.5 gives place 3 a phase of 1.5, so half a
    // duration. Lag is not wrapped: with times=2 and lag=0.1, place 2 has 0.4 taken off its
    // offset.
    const float offset = (phase - std::floor(phase)) * duration - score.lag * score.times * float(place);
    // Places count from 0, so the second part, the fourth and so on are flipped, and only in
    // sideways movement and turning.
    const bool mirrored = score.mirrors && place % 2 == 1 && (channel == X || channel == ROTATION);
    // Y changes sign for all parts, mirrored or not, as the engine's y runs upward.
    const float sign = mirrored || channel == Y ? -1 : 1;

    engine::Track track{0, channel, score.times, offset, {}};
    for (const Key& key : score.keys)
        track.keys.push_back({*key.time, key.values[column] * sign, key.ease});
    return track;
}

} // namespace

std::vector<engine::Track> readTracks(std::string_view target, std::string_view score, float duration,
                                      const Cast& cast) {
    const std::size_t dot = target.rfind('.');
    if (dot == target.npos)
        refuse("a track is named part.channel");
    const std::vector<Channel> channels = channelsNamed(target.substr(dot + 1));
    const std::vector<std::size_t> parts = partsNamed(target.substr(0, dot), cast);
    const Score read = readScore(score, channels, duration, cast);

    std::vector<engine::Track> tracks;
    for (std::size_t place = 0; place < parts.size(); ++place)
        for (std::size_t column = 0; column < channels.size(); ++column) {
            tracks.push_back(trackOf(read, place, channels[column], column, duration));
            // `trackOf` leaves the bone at 0. A part's index in the cast serves as its bone, so
            // bones must keep the order of the parts.
            tracks.back().bone = parts[place];
        }
    return tracks;
}

} // namespace bake
