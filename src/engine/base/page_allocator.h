// An allocator for containers that can run to many megabytes, such as the pixels of an atlas page.
#pragma once

#include <cstddef>

namespace ombrel {

/// A large block comes straight from the system and goes straight back, where the heap would keep it for ever. It is
/// made of huge pages if there are any: touching small ones for the first time costs as much as decoding a picture.
void* allocatePages(std::size_t bytes);
void freePages(void* block, std::size_t bytes) noexcept;

template <class T>
struct PageAllocator {
    using value_type = T;

    T* allocate(std::size_t count) { return static_cast<T*>(allocatePages(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { freePages(block, count * sizeof(T)); }

    bool operator==(const PageAllocator&) const = default;
};

} // namespace ombrel
