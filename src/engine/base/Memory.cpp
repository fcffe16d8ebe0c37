#include "engine/base/Memory.h"

#include <malloc.h>

namespace engine {

void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 256 << 10;
    // What a frame takes and frees again must stay in the heap.
    constexpr int KEPT_FREE = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE);
#endif
}

} // namespace engine
