/*
 * Counts calls to the replaced global operator new in one atomic counter, so the difference
 * between two readings of Allocations is what the whole program allocated in between.
 */
#include "tests/traffic/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> count{0};
}  // namespace

namespace traffic_test {

long Allocations() { return count.load(); }

#if defined(__SANITIZE_ADDRESS__)
bool AllocationsCounted() { return false; }
#else
bool AllocationsCounted() { return true; }
#endif

}  // namespace traffic_test

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t n) {
  ++count;
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
