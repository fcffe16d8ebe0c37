/*
 * Steps a burst on each unpaused update, and removes the node on the first one that finds no spark
 * alive.
 */
#include "effects/sparks/SparkSystem.h"

namespace vq {

bool SparkSystem::init(const SparkBurst& burst) {
    constexpr int AFTER_THE_GAME_LOGIC = 1;
    burst_ = burst;
    setTotalSparks(burst.totalSparks);
    scheduleUpdate(AFTER_THE_GAME_LOGIC);
    return true;
}

void SparkSystem::initSparks() {
    if (isPaused())
        return;
    startPosition_ = position();
    emitSparks(sparks_, burst_);
}

void SparkSystem::update(float dt) {
    if (isPaused())
        return;
    // An empty list passes too, so a burst of no sparks leaves on its first unpaused update.
    if (std::ranges::none_of(sparks_, &Spark::isAlive)) {
        removeFromParent();
        return;
    }
    advanceSparks(sparks_, dt);
    postStep();
}

} // namespace vq
