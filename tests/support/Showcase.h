#pragma once

#include "support/TestLevel.h"

namespace vq::test {

/// A fight in one theme with all there is: every robot type on each of three teams, every wall, both buildings of
/// both sides, and a gun for every bullet. The guns stand on a ledge of their own and fire into the void.
TestLevel showcaseLevel(int theme);

} // namespace vq::test
