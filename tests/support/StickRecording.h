#pragma once

#include "battle/BattleState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq::test {

class BattleDriver;

/// What a player's fingers do in a direct-control battle, played back as touches on the two joysticks.
/// Each line says how the sticks are held from that second of battle time on: pushed towards so many degrees
/// (anticlockwise from the right), or "-" for let go. A '#' starts a comment.
///
///     # second  move  aim
///     0         90    -
///     1.5       -     180
class StickRecording {
public:
    /// Throws when a line is malformed or goes back in time.
    explicit StickRecording(std::string_view text);
    /// Also throws when the file cannot be read.
    static StickRecording load(const std::string& path);

    /// Plays a battle that has just been started, as `BattleDriver::finish` does, and lifts the fingers afterwards.
    BattleState play(BattleDriver& game, double seconds) const;

private:
    struct Grip {
        double second = 0;
        std::optional<float> moveDegrees;
        std::optional<float> aimDegrees;
    };

    std::vector<Grip> grips_;
};

} // namespace vq::test
