/*
 * Replaces the program's global operator new and delete with versions over malloc and free that
 * keep a running total of held bytes, its peak and a count of allocations. The functions in
 * heap_counter read those atomics or arm a failure, and operator new checks the armed failures
 * before it takes memory. Both directions measure a block with malloc_usable_size, so the total
 * drops by what it rose.
 */
#include "HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> g_held{0};
std::atomic<size_t> g_peak{0};
// 0: none to fail.
std::atomic<size_t> g_failing{0};
std::atomic<size_t> g_allocations{0};
// The allocation number that fails; 0: none.
std::atomic<size_t> g_failingNumber{0};
std::atomic<bool> g_failingEvery{false};

}  // namespace

namespace heap_counter {

size_t Held() { return g_held.load(std::memory_order_relaxed); }
void StartPeak() { g_peak.store(Held(), std::memory_order_relaxed); }
size_t Peak() { return g_peak.load(std::memory_order_relaxed); }
void FailAllocationOf(size_t bytes) { g_failing.store(bytes, std::memory_order_relaxed); }
size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }
void FailAllocationAfter(size_t count) {
  // With 10 allocations made, a count of 2 stores 13: numbers 11 and 12 pass and the 13th throws.
  g_failingNumber.store(count == 0 ? 0 : Allocations() + count + 1, std::memory_order_relaxed);
}
void FailEveryAllocation(bool on) { g_failingEvery.store(on, std::memory_order_relaxed); }

}  // namespace heap_counter

// The array and sized forms of the library call these two; the nothrow forms are given too, since
// a sanitizer's allocator takes every form it is not given.
void* operator new(size_t bytes) {
  if (g_failingEvery.load(std::memory_order_relaxed)) throw std::bad_alloc();
  // Disarms itself before throwing, so a retry of the same size passes. Zero means nothing armed,
  // hence the test on bytes.
  if (bytes != 0 && bytes == g_failing.load(std::memory_order_relaxed)) {
    g_failing.store(0, std::memory_order_relaxed);
    throw std::bad_alloc();
  }
  if (g_allocations.fetch_add(1, std::memory_order_relaxed) + 1 == g_failingNumber.load(std::memory_order_relaxed)) {
    g_failingNumber.store(0, std::memory_order_relaxed);
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would read as exhausted memory here.
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (!block) throw std::bad_alloc();
  const size_t held =
      g_held.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) + malloc_usable_size(block);
  if (held > g_peak.load(std::memory_order_relaxed)) g_peak.store(held, std::memory_order_relaxed);
  return block;
}

void operator delete(void* block) noexcept {
  if (!block) return;
  // The size has to be read while the block is still allocated.
  g_held.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
  try {
    // Going through the throwing form keeps the counts and turns an armed failure into null.
    return operator new(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
