#pragma once

#include <cstddef>

// The heap a program holds, counted by the program's own operator new and delete, which
// HeapCounter.cpp replaces (linking it in is what turns the count on). Bytes are those the
// allocator hands out, its rounding included. What an object holds is the change in Held()
// across making it; the most that making it needed on the way is Peak() after StartPeak().
namespace heap_counter {

size_t Held();
// Measures the highest Held() from now on.
void StartPeak();
size_t Peak();
// The next allocation of exactly `bytes` bytes throws std::bad_alloc, as an allocator that has
// run out does.
void FailAllocationOf(size_t bytes);
// How many allocations the program has made.
size_t Allocations();
// The allocation after the next `count` throws std::bad_alloc; 0: none.
void FailAllocationAfter(size_t count);
// While on, every allocation throws std::bad_alloc.
void FailEveryAllocation(bool on);

}  // namespace heap_counter
