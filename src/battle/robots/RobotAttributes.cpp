#include "battle/robots/RobotAttributes.h"

#include "engine/io/Json.h"

#include <algorithm>

using namespace engine;

namespace vq {

namespace {

/// The file gives speeds and the sight radius in tens of points.
constexpr float POINTS_PER_UNIT = 10;

/// Levels can be downloaded. No sum or square of numbers within this bound is infinite.
constexpr float LARGEST_NUMBER = 1e9f;

float numberAt(JsonView value) {
    return std::clamp(value.asFloat(), -LARGEST_NUMBER, LARGEST_NUMBER);
}

} // namespace

RobotAttributes RobotAttributes::parse(std::string_view text) {
    const Json json = Json::parse(text);
    RobotAttributes attributes{.maxHp = numberAt(json["hp"]),
                               .speed = std::max(0.0f, numberAt(json["spd"]) * POINTS_PER_UNIT),
                               .sightRadius = numberAt(json["pct"]) * POINTS_PER_UNIT};
    for (const JsonView pattern : json["ptns"].items()) {
        attributes.patterns.push_back({.bulletId = pattern["bullet_id"].asInt(),
                                       .damage = numberAt(pattern["damage"]),
                                       .speed = numberAt(pattern["speed"]) * POINTS_PER_UNIT,
                                       .interval = numberAt(pattern["interval"]),
                                       .range = numberAt(pattern["range"])});
    }
    return attributes;
}

} // namespace vq
