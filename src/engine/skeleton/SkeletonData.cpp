/*
 * Turns a skeleton document and its atlas into checked SkeletonData and evaluates its tracks.
 * Bones are read first, because slots and animations name them by index and are checked against
 * the finished count. A broken rule throws Unsound from whatever depth, and parse turns that into
 * a message. Playing and posing lean on these checks: bone indices are in range, durations are
 * above 0 and tracks have sorted keys.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/action/Ease.h"
#include "engine/io/Json.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

float eased(KeyEase curve, float t) {
    switch (curve) {
    case KeyEase::LINEAR: return t;
    case KeyEase::SMOOTH: return ease::sineInOut(t);
    case KeyEase::IN: return t * t;
    case KeyEase::OUT: return t * (2 - t);
    case KeyEase::BACK: return ease::backOut(t);
    // The value stays at the previous key until the time of this one is reached.
    case KeyEase::STEP: return 0;
    }
    return t;
}

/// Never leaves this file: `parse` turns it into its `error`.
struct Unsound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Vec2 readPoint(JsonView json) {
    return {json.at(0).asFloat(), json.at(1).asFloat()};
}

Rect readRect(JsonView json) {
    return {readPoint(json), {json.at(2).asFloat(), json.at(3).asFloat()}};
}

std::size_t readBoneIndex(JsonView json, std::size_t boneCount) {
    const int index = json.asInt(-1);
    if (index < 0 || static_cast<std::size_t>(index) >= boneCount)
        throw Unsound(fmt::format("there is no bone {}", json.text()));
    return static_cast<std::size_t>(index);
}

template <class Enum, std::size_t COUNT>
Enum readName(const std::array<std::string_view, COUNT>& names, std::string_view name) {
    const auto value = enumNamed<Enum>(names, name);
    if (!value)
        throw Unsound(fmt::format("\"{}\" is none of {}", name, fmt::join(names, ", ")));
    return *value;
}

// `earlierBones` is the number of bones already read, so a parent precedes its child: the third
// bone may name 0 or 1. Placing the bones in one forward pass depends on this.
Bone readBone(JsonView json, std::size_t earlierBones) {
    Bone bone;
    if (json["parent"].exists())
        bone.parent = static_cast<int>(readBoneIndex(json["parent"], earlierBones));
    bone.pivot = readPoint(json["pivot"]);
    // Channels left out keep the defaults of BoneValues, such as a scale of 1.
    for (const auto& [name, value] : json["rest"].members())
        bone.rest[readName<Channel>(CHANNEL_NAMES, name)] = value.asFloat();
    return bone;
}

SlotImage readImage(JsonView json, JsonView frames) {
    // An entry that is no object still yields an empty image, so the skins after it keep their
    // numbers.
    if (!json.isObject())
        return {};
    const std::string name = json["frame"].asString();
    if (!frames[name].isArray())
        throw Unsound(fmt::format("the atlas has no frame \"{}\"", name));
    const Rect frame = readRect(frames[name]);
    return {{readPoint(json["at"]), frame.size}, frame};
}

Slot readSlot(JsonView json, std::size_t boneCount, JsonView frames) {
    Slot slot{readBoneIndex(json["bone"], boneCount), json["additive"].asBool(), {}};
    for (const JsonView image : json["skins"].items())
        slot.skins.push_back(readImage(image, frames));
    return slot;
}

Track readTrack(JsonView json, std::size_t boneCount) {
    Track track{readBoneIndex(json["bone"], boneCount),
                readName<Channel>(CHANNEL_NAMES, json["channel"].asString()),
                json["speed"].asFloat(1),
                json["offset"].asFloat(),
                {}};
    for (const JsonView key : json["keys"].items())
        track.keys.push_back(
            {key.at(0).asFloat(), key.at(1).asFloat(), readName<KeyEase>(EASE_NAMES, key.at(2).asString("linear"))});
    // Equal times pass and make a jump, since valueAt starts from the last key that is not later
    // than the moment.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &TrackKey::time))
        throw Unsound("a track needs keys in order of time");
    return track;
}

SkeletonAnimation readAnimation(std::string_view name, JsonView json, std::size_t boneCount) {
    SkeletonAnimation animation{std::string(name), json["duration"].asFloat(), {}};
    // Looping and wrapping divide by the duration.
    if (animation.duration <= 0)
        throw Unsound(fmt::format("the animation \"{}\" needs a duration above 0", name));
    for (const JsonView track : json["tracks"].items())
        animation.tracks.push_back(readTrack(track, boneCount));
    return animation;
}

SkeletonData readSkeleton(JsonView skeleton, JsonView atlas) {
    SkeletonData data;
    for (const JsonView bone : skeleton["bones"].items())
        data.bones.push_back(readBone(bone, data.bones.size()));
    if (data.bones.empty())
        throw Unsound("there are no bones");
    for (const JsonView slot : skeleton["slots"].items())
        data.slots.push_back(readSlot(slot, data.bones.size(), atlas["frames"]));
    for (const auto& [name, animation] : skeleton["animations"].members())
        data.animations.push_back(readAnimation(name, animation, data.bones.size()));
    if (skeleton["box"].isArray())
        data.box = readRect(skeleton["box"]);
    data.texture = atlas["texture"].asString();
    return data;
}

} // namespace

float Track::valueAt(float time, float duration) const {
    // With duration 2 and speed 2, time 1.5 gives 3, which wraps to 1; time 2 gives 4, which
    // becomes 2 and not 0.
    float local = time * speed + offset;
    // The very end belongs to the last run through the keys, not to the start of another.
    if (local > duration)
        local -= (std::ceil(local / duration) - 1) * duration;

    // `next` is the first key later than `local`, so the time between the two keys below is above
    // 0 and can be divided by.
    const auto next = std::ranges::upper_bound(keys, local, {}, &TrackKey::time);
    // Before the first key its value holds, and from the last key on that one's.
    if (next == keys.begin())
        return next->value;
    const TrackKey& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // The ease belongs to the key being approached: from 10 at time 0 to 20 at time 2 with IN,
    // moment 1 is a quarter of the way, 12.5.
    return std::lerp(last.value, next->value, eased(next->ease, (local - last.time) / (next->time - last.time)));
}

std::optional<SkeletonData> SkeletonData::parse(JsonView skeleton, JsonView atlas, std::string& error) {
    try {
        return readSkeleton(skeleton, atlas);
    } catch (const Unsound& reason) {
        error = reason.what();
        return std::nullopt;
    }
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
    // The pointer goes into `animations` and holds as long as that vector is left unchanged.
    return found == animations.end() ? nullptr : &*found;
}

} // namespace engine
