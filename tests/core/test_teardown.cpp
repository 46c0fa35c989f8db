// The catalogue's release at exit, with a value that outlives main.
//
// `survivor` is constructed (null) before the catalogue exists and is given
// a unit in main, so at exit the catalogue's own reference goes first and
// the survivor, destroyed after it, holds the last one. The program watches
// the private data of every category and unit being freed, through global
// operator delete replaced here (units kept in the text pool are counted
// by the pool as they are released instead), and checks:
//   - when the catalogue's own reference has gone, nothing is freed yet
//     (the survivor keeps it all alive);
//   - after every static destructor has run, all of it has been freed.
// In the AddressSanitizer build LeakSanitizer then reports anything left.
//
// A plain program rather than a QtTest: what it checks happens after main.

#include "core/textpool_p.h"
#include "core/unit_p.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include <unistd.h>

using namespace Tallimo;

namespace
{
// The catalogue's private data, while watched. Plain arrays: operator
// delete below must not allocate.
constexpr int maxWatched = 4096;
const void *watched[maxWatched];
int watchedCount = 0;
int freedCount = 0;
bool watching = false;

void noteFree(void *pointer)
{
    if (!watching || !pointer)
        return;
    for (int i = 0; i < watchedCount; ++i) {
        if (watched[i] == pointer) {
            watched[i] = nullptr;
            ++freedCount;
            return;
        }
    }
}

void watch(const void *pointer)
{
    if (watchedCount == maxWatched) {
        std::fprintf(stderr, "teardown: more than %d objects to watch\n", maxWatched);
        std::exit(1);
    }
    watched[watchedCount++] = pointer;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "teardown: FAIL: %s (%d of %d objects freed)\n", what, freedCount, watchedCount);
    std::fflush(stderr);
    _exit(1);
}

// Runs after every static destructor: registered before any of them.
void afterEverything()
{
    if (watchedCount == 0)
        fail("nothing was watched");
    const TextPool::Internal::ObjectCounts pooled = TextPool::Internal::objectCounts();
    if (pooled.released != pooled.placed || freedCount + int(pooled.released) != watchedCount)
        fail("the catalogue was not released after the last value went");
    std::printf("teardown: all %d categories and units released after main\n", watchedCount);
    std::fflush(stdout);
}

const bool registered = (std::atexit(afterEverything), true);

// Destroyed after the catalogue's own reference has gone, before the survivor.
struct BeforeSurvivor {
    ~BeforeSurvivor()
    {
        if (freedCount != 0 || TextPool::Internal::objectCounts().released != 0)
            fail("the catalogue was released while a value still held it");
    }
};
} // namespace

Value survivor;
static BeforeSurvivor beforeSurvivor;

int main()
{
    // The catalogue is built here, after the survivor was constructed, so
    // the static that keeps it is destroyed before the survivor.
    survivor = Value(1.5, QStringLiteral("km"));
    if (!survivor.isValid() || survivor.convertTo(QStringLiteral("mi")).toString().isEmpty())
        fail("the survivor does not convert");

    const Converter converter;
    for (const UnitCategory &category : converter.categories()) {
        watch(Internal::Access::data(category));
        for (const Unit &unit : category.units())
            watch(Internal::Access::data(unit));
    }
    // Currency conversions use the exchange-rate table's locks and cache path.
    static_cast<void>(Value(100.0, QStringLiteral("DEM")).convertTo(QStringLiteral("EUR")));
    watching = true;
    return registered ? 0 : 1;
}

// Every deallocation of the process passes here.
void *operator new(std::size_t size)
{
    if (void *pointer = std::malloc(size ? size : 1))
        return pointer;
    throw std::bad_alloc();
}

void operator delete(void *pointer) noexcept
{
    noteFree(pointer);
    std::free(pointer);
}

void operator delete(void *pointer, std::size_t) noexcept
{
    noteFree(pointer);
    std::free(pointer);
}

// The other forms allocate and free the same way, so that every pair matches
// (the standard library's temporary buffers use the nothrow form, arrays the
// array forms).
void *operator new[](std::size_t size)
{
    return operator new(size);
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return std::malloc(size ? size : 1);
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return std::malloc(size ? size : 1);
}

void operator delete[](void *pointer) noexcept
{
    operator delete(pointer);
}

void operator delete[](void *pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

void operator delete(void *pointer, const std::nothrow_t &) noexcept
{
    operator delete(pointer);
}

void operator delete[](void *pointer, const std::nothrow_t &) noexcept
{
    operator delete(pointer);
}
