#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Every allocation of the process passes through the operators below, so a
// count kept here is the only way to see the allocations of one call.
std::atomic<std::size_t> allocations{0};

}  // namespace

namespace vamcalc {

std::size_t AllocationCount() {
  return allocations.load(std::memory_order_relaxed);
}

}  // namespace vamcalc

// Kept out of line, in their own file, so that no caller sees the matching
// of operator new with free() and the compiler does not flag it.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }
