// Large blocks of memory, mapped one by one.
#include "engine/base/page_allocator.h"

#include <new>

#include <sys/mman.h>

namespace ombrel {
namespace {

// Both functions choose by this size, so a block must be freed with the same byte count it was
// allocated with.
constexpr std::size_t kLargeBlock = 1 << 20;

} // namespace

void* allocatePages(std::size_t bytes) {
    if (bytes < kLargeBlock)
        return ::operator new(bytes);
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    // Only a hint: its result is ignored, since the block works with ordinary pages too.
    madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

void freePages(void* block, std::size_t bytes) noexcept {
    if (bytes < kLargeBlock)
        ::operator delete(block);
    else
        munmap(block, bytes);
}

} // namespace ombrel
