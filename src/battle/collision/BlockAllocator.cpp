/*
 * Serves small requests from one free list per size class and leaves those above `MAX_BLOCK_SIZE`
 * to the heap. A request takes the head of its class's list, and an empty list is refilled by
 * cutting a new chunk. A freed block goes back to the list that its size names.
 */
#include "battle/collision/BlockAllocator.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace vq {

namespace {

constexpr std::size_t INITIAL_CHUNK_TABLE_SIZE = 128;

/// For every request size, the smallest class that holds it.
constexpr auto s_blockSizeLookup = [] {
    const auto& sizes = BlockAllocator::s_blockSizes;
    std::array<std::uint8_t, BlockAllocator::MAX_BLOCK_SIZE + 1> lookup{};
    // The first class not below the size: 64 gives index 3, and 65 gives index 4, the blocks of 96
    // bytes.
    for (int size = 0; size <= BlockAllocator::MAX_BLOCK_SIZE; ++size)
        lookup[size] = static_cast<std::uint8_t>(std::ranges::lower_bound(sizes, size) - sizes.begin());
    return lookup;
}();

} // namespace

void* baAlloc(int size) {
    return ::operator new(static_cast<std::size_t>(size));
}

void baFree(void* memory) {
    ::operator delete(memory);
}

BlockAllocator::BlockAllocator() {
    chunkTable_.reserve(INITIAL_CHUNK_TABLE_SIZE);
}

void* BlockAllocator::allocate(int size) {
    assert(size >= 0);
    if (size == 0)
        return nullptr;
    if (size > MAX_BLOCK_SIZE)
        return baAlloc(size);

    const int sizeClass = s_blockSizeLookup[size];
    FreeBlock*& head = freeBlocks_[sizeClass];
    if (!head)
        head = cutChunk(s_blockSizes[sizeClass]);
    return std::exchange(head, head->next);
}

void BlockAllocator::free(void* block, int size) {
    assert(size >= 0);
    if (size > MAX_BLOCK_SIZE) {
        baFree(block);
    } else if (size > 0) {
        FreeBlock*& head = freeBlocks_[s_blockSizeLookup[size]];
        head = new (block) FreeBlock{head};
    }
}

void BlockAllocator::clear() {
    // The free lists point into the chunks, so both must be emptied together.
    chunkTable_.clear();
    freeBlocks_.fill(nullptr);
}

BlockAllocator::FreeBlock* BlockAllocator::cutChunk(int blockSize) {
    std::byte* chunk = chunkTable_.emplace_back(static_cast<std::byte*>(baAlloc(CHUNK_SIZE))).get();
    FreeBlock* chain = nullptr;
    // Runs backwards so that the chain ascends. Blocks of 96 bytes start at 16224, 16128 and so on
    // down to 0, and the chunk's last 64 bytes stay unused.
    for (int offset = (CHUNK_SIZE / blockSize - 1) * blockSize; offset >= 0; offset -= blockSize)
        chain = new (chunk + offset) FreeBlock{chain};
    return chain;
}

} // namespace vq
