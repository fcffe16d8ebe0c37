/*
 * Picks a random point around a home position and builds the eased move to it.
 */
#include "ui/buttons/Drift.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"

using namespace engine;

namespace vq {

Action* driftStep(Vec2 from, Vec2 home, int reachX, int reachY) {
    constexpr float POINTS_PER_SECOND = 5;
    const auto offset = [](int reach) { return static_cast<float>(sharedRandom().between(-reach, reach)); };
    const Vec2 target = home + Vec2{offset(reachX), offset(reachY)};
    // Time follows distance: a leg of 30 points takes 6 seconds.
    return act::eased(act::moveTo(from.distance(target) / POINTS_PER_SECOND, target), ease::sineInOut);
}

} // namespace vq
