// The executable's malloc, calloc and realloc take precedence over the C
// library's for every shared library of the process: each counts the call
// and hands it to the C library's allocator, so free() stays the C library's.

#include "alloccount.h"

#include <cstddef>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
}

namespace
{
thread_local unsigned long long allocations = 0;
}

extern "C" void *malloc(std::size_t size)
{
    ++allocations;
    return __libc_malloc(size);
}

extern "C" void *calloc(std::size_t count, std::size_t size)
{
    ++allocations;
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *pointer, std::size_t size)
{
    ++allocations;
    return __libc_realloc(pointer, size);
}

bool AllocCount::available()
{
    return true;
}

unsigned long long AllocCount::count()
{
    return allocations;
}
