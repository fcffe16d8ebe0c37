#pragma once

/// What a baked skeleton file holds. Lengths are in points, y upward, angles in degrees clockwise, times in seconds.

#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonView;

/// What can be animated of a bone. Colour, alpha, visibility and skin pass down to its children.
enum class Channel : std::uint8_t { X, Y, ROTATION, SCALE_X, SCALE_Y, RED, GREEN, BLUE, ALPHA, VISIBLE, SKIN };
inline constexpr std::array<std::string_view, 11> CHANNEL_NAMES{"x",     "y",    "rot",   "sx",   "sy",  "red",
                                                                "green", "blue", "alpha", "show", "skin"};

/// How a value approaches a key.
enum class KeyEase : std::uint8_t { LINEAR, SMOOTH, IN, OUT, BACK, STEP };
inline constexpr std::array<std::string_view, 6> EASE_NAMES{"linear", "smooth", "in", "out", "back", "step"};

/// The enumerator that `name` stands for in a table of names.
template <class Enum, std::size_t COUNT>
std::optional<Enum> enumNamed(const std::array<std::string_view, COUNT>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

/// One value for each channel; X and Y count from the bone's pivot.
struct BoneValues {
    static constexpr float PARENTS_SKIN = -1;

    std::array<float, CHANNEL_NAMES.size()> values{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, PARENTS_SKIN};

    float& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    float operator[](Channel channel) const { return values[static_cast<std::size_t>(channel)]; }
};

struct Bone {
    static constexpr int NO_PARENT = -1;

    int parent = NO_PARENT; ///< Always an earlier bone.
    Vec2 pivot;             ///< From the parent's pivot.
    BoneValues rest;
};

struct SlotImage {
    Rect area;  ///< Where it is drawn, from its bone's pivot; empty for a skin that shows nothing here.
    Rect frame; ///< Where it lies in the atlas, from the top left.
};

/// A picture carried by a bone. Slots are in drawing order.
struct Slot {
    std::size_t bone = 0;
    bool additive = false;
    std::vector<SlotImage> skins;
};

struct TrackKey {
    float time = 0;
    float value = 0;
    KeyEase ease = KeyEase::LINEAR;
};

/// The course of one channel of one bone.
struct Track {
    std::size_t bone = 0;
    Channel channel = Channel::X;
    float speed = 1;            ///< How many times the keys are run through in one play of the animation.
    float offset = 0;           ///< How far into the keys the animation begins.
    std::vector<TrackKey> keys; ///< Never empty, in order of time.

    [[nodiscard]] float valueAt(float time, float duration) const;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
};

struct SkeletonData {
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<SkeletonAnimation> animations;
    /// Stands for the skeleton in layouts when given, whatever the pose.
    std::optional<Rect> box;
    /// The atlas's picture, beside the atlas.
    std::string texture;

    /// Nothing, with the reason in `error`, when the two documents do not make a sound skeleton.
    static std::optional<SkeletonData> parse(JsonView skeleton, JsonView atlas, std::string& error);

    [[nodiscard]] const SkeletonAnimation* findAnimation(std::string_view name) const;
};

} // namespace engine
