#pragma once

#include "battle/BattleLayer.h"
#include "support/GameDriver.h"
#include "support/TestLevel.h"

namespace vq {
class BaseRobot;
}

namespace vq::test {

/// Makes `level` the current level of the running game, as a downloaded player level. No scene changes.
void installLevel(const TestLevel& level);
/// The same for a level folder, and a folder of the player's programs (group_1/robot_I/ai_1.json) that may be "".
/// Throws when either cannot be copied.
void installLevel(const std::string& levelFolder, const std::string& programsFolder);

/// A `GameDriver` for battles: one frame is one battle step.
///
///     BattleDriver game(level);
///     game.start();
///     EXPECT_EQ(game.finish(), BATTLE_WON);
class BattleDriver : public GameDriver {
public:
    /// Robots begin to think this long after the start.
    static constexpr double WARM_UP_SECONDS = 2;

    explicit BattleDriver(const DriverOptions& options = {});
    explicit BattleDriver(const TestLevel& level, const DriverOptions& options = {});

    /// For the battles opened from now on.
    void setSeed(unsigned seed) { seed_ = seed; }

    /// Installs the level and opens it.
    BattleLayer& load(const TestLevel& level);
    /// Shows a new battle of the current level. It is being edited, and its objects are live.
    BattleLayer& open();
    /// Starts the battle as the play button does; the next frame is its first step. What happens from here on depends
    /// on the seed alone, not on the time spent editing.
    void start();
    /// Steps until the battle is decided or has run for `seconds` in all, and gives its state.
    BattleState finish(double seconds = 60);

    [[nodiscard]] BattleLayer& battle() const;
    /// The first robot of that team and index that is on the map, or null.
    [[nodiscard]] BaseRobot* tryRobot(int team, int index = 1) const;
    /// As `tryRobot`, but throws when there is none.
    [[nodiscard]] BaseRobot& robot(int team, int index = 1) const;

private:
    unsigned seed_;
};

} // namespace vq::test
