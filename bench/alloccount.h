#ifndef TALLIMO_BENCH_ALLOCCOUNT_H
#define TALLIMO_BENCH_ALLOCCOUNT_H

// Counts the heap allocations (malloc, calloc, realloc) of this thread, the
// library's and Qt's included. Only in builds without a sanitizer, which
// brings an allocator of its own; elsewhere available() is false.
namespace AllocCount
{
bool available();
unsigned long long count();
} // namespace AllocCount

#endif
