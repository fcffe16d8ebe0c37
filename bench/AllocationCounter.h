#pragma once

#include <cstddef>

namespace vq::bench {

/// How often this thread has called `operator new` so far.
std::size_t allocationCount();

} // namespace vq::bench
