/*
 * Replaces global new and delete so that each call of this new raises a counter.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

size_t count = 0;

}  // namespace

size_t horde::AllocationCount() {
    return count;
}

void* operator new(size_t size) {
    ++count;
    // malloc(0) may return null, which would look like failure.
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}
