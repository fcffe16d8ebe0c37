#pragma once

#include "engine/base/Random.h"
#include "support/GameDriver.h"

#include <functional>
#include <vector>

namespace vq::test {

/// A place at which the monkey is let loose.
struct Stage {
    /// What `placeName` says there.
    std::string_view place;
    /// Gets there from any menu, in a game with any progress.
    std::function<void(GameDriver&, engine::Random&)> enter;
};

/// Every screen and dialog of the game; the battle's in several states.
const std::vector<Stage>& allStages();

} // namespace vq::test
