/*
 * Checks how the allocator cuts chunks into blocks, hands freed ones out again and keeps requests
 * of 0 or 641 bytes out of its chunks, judging by addresses and the chunk count.
 */
#include "battle/collision/BlockAllocator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vq {
namespace {

TEST(BlockAllocator, CutsEachChunkIntoBlocksOfTheSmallestClassThatFits) {
    struct Case {
        int request;
        int blockSize;
    };
    for (const auto [request, blockSize] : {Case{1, 8}, {8, 8}, {9, 16}, {65, 96}, {513, 640}, {640, 640}}) {
        SCOPED_TRACE(request);
        BlockAllocator allocator;
        const auto* first = static_cast<char*>(allocator.allocate(request));
        // Filling each block with 0xff shows that the allocator keeps nothing it needs inside a
        // block in use: the next address must still follow by one block size.
        for (int i = 1; i < BlockAllocator::CHUNK_SIZE / blockSize; ++i)
            ASSERT_EQ(std::memset(allocator.allocate(request), 0xff, request), first + i * blockSize);
        EXPECT_EQ(allocator.chunkCount(), 1);
        EXPECT_NE(allocator.allocate(request), nullptr);
        EXPECT_EQ(allocator.chunkCount(), 2);
    }
}

TEST(BlockAllocator, ReusesFreedBlocksAndLeavesOddSizesToTheHeap) {
    BlockAllocator allocator;
    EXPECT_EQ(allocator.allocate(0), nullptr);
    allocator.free(allocator.allocate(641), 641);
    EXPECT_EQ(allocator.chunkCount(), 0);

    void* block = allocator.allocate(40);
    allocator.free(block, 40);
    // Requests for 40 and 64 bytes share a block size, so the freed block serves the larger one
    // too.
    EXPECT_EQ(allocator.allocate(64), block);

    allocator.clear();
    EXPECT_EQ(allocator.chunkCount(), 0);
    std::memset(allocator.allocate(40), 0, 40);
    EXPECT_EQ(allocator.chunkCount(), 1);
}

} // namespace
} // namespace vq
