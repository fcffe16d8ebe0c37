#pragma once

namespace engine {

/// How many nodes exist, in a scene or not. A figure that grows from one screen to the next is a leak.
int liveNodeCount();

} // namespace engine
