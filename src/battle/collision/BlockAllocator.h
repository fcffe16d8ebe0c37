#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vq {

/// The allocator's only link to the heap. `baAlloc` throws when memory runs out.
[[nodiscard]] void* baAlloc(int size);
void baFree(void* memory);

/// Hands out small blocks cut from large chunks, so that objects which come and go in every step (a bullet's body)
/// leave the heap alone. Chunks are kept until `clear` or the allocator's end.
class BlockAllocator {
public:
    static constexpr int CHUNK_SIZE = 16384;
    static constexpr std::array s_blockSizes{8, 16, 32, 64, 96, 128, 160, 192, 224, 256, 320, 384, 448, 512, 640};
    /// Larger requests go straight to the heap.
    static constexpr int MAX_BLOCK_SIZE = s_blockSizes.back();

    BlockAllocator();

    /// At least `size` bytes; null for 0.
    [[nodiscard]] void* allocate(int size);
    /// `size` must be the one that `block` was allocated with.
    void free(void* block, int size);
    /// Gives back every chunk, and with them every block that is still out.
    void clear();

    [[nodiscard]] int chunkCount() const { return static_cast<int>(chunkTable_.size()); }

    template <class T, class... Args>
    [[nodiscard]] T* create(Args&&... args) {
        static_assert(alignof(T) <= alignof(FreeBlock));
        return new (allocate(sizeof(T))) T(std::forward<Args>(args)...);
    }

    /// `T` must be the type that was created, not a base of it.
    template <class T>
    void destroy(T* object) {
        object->~T();
        free(object, sizeof(T));
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct ChunkDeleter {
        void operator()(std::byte* chunk) const { baFree(chunk); }
    };

    /// A new chunk as a chain of blocks in address order.
    FreeBlock* cutChunk(int blockSize);

    std::vector<std::unique_ptr<std::byte, ChunkDeleter>> chunkTable_;
    std::array<FreeBlock*, s_blockSizes.size()> freeBlocks_{};
};

} // namespace vq
