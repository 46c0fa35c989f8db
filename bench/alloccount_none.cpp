// Builds with a sanitizer keep the sanitizer's allocator: nothing is counted.

#include "alloccount.h"

bool AllocCount::available()
{
    return false;
}

unsigned long long AllocCount::count()
{
    return 0;
}
