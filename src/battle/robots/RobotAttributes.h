#pragma once

#include <string_view>
#include <vector>

namespace vq {

/// One way of firing.
struct BulletPattern {
    int bulletId = 0;
    float damage = 0;
    float speed = 0;    ///< Points per second.
    float interval = 0; ///< Seconds between shots.
    float range = 0;    ///< Points; no limit when 0 or less.

    bool operator==(const BulletPattern&) const = default;
};

/// What a level's "attributes.json" says of a robot, in the battle's units.
struct RobotAttributes {
    /// Whatever is missing, the whole text included, reads as 0.
    static RobotAttributes parse(std::string_view text);

    float maxHp = 0;
    float speed = 0;       ///< Points per second.
    float sightRadius = 0; ///< Points.
    std::vector<BulletPattern> patterns;
};

} // namespace vq
