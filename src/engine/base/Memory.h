#pragma once

namespace engine {

/// Makes the allocator give large blocks, such as pictures, back to the system when they are freed. Left to itself, the
/// GNU one moves them into its heaps, which a few dozen changes of scene then leave twice the size that is in use.
void returnLargeBlocksWhenFreed();

} // namespace engine
