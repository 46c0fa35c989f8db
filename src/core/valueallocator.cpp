// The per-thread cache of the values' blocks, and the count of the blocks
// that keeps the catalogue alive for the values (the fast paths are inline,
// in value_p.h).

#include "core/value_p.h"

#include <new>

namespace Tallimo
{

namespace ValueBlocks
{
__thread Cache cache __attribute__((tls_model("initial-exec"))) = {nullptr, nullptr, 0, false};

namespace
{
// Returns the thread's cached blocks to the heap; later ones go there too.
void emptyAndClose()
{
    Cache &blocks = cache;
    if (void *spare = blocks.spare) {
        blocks.spare = nullptr;
        ::operator delete(spare);
        ValueCount::release();
    }
    while (FreeBlock *block = blocks.head) {
        blocks.head = block->next;
        ::operator delete(block);
        ValueCount::release();
    }
    blocks.room = 0;
    blocks.closed = true;
}

// Empties the cache when the thread ends.
struct Reaper {
    ~Reaper() { emptyAndClose(); }
};
thread_local Reaper reaper;
} // namespace

bool open()
{
    Cache &blocks = cache;
    if (blocks.closed || blocks.spare || blocks.head || capacity == 0)
        return false; // closed, full, or caching nothing
    static_cast<void>(&reaper); // registers the reaper with this thread
    blocks.room = capacity;
    return true;
}

void close()
{
    emptyAndClose();
}
} // namespace ValueBlocks

namespace ValueCount
{
namespace
{
// The bias that stands for the catalogue's static: more blocks than any
// process could make.
constexpr std::int64_t staticBias = std::int64_t(1) << 60;
std::atomic<std::int64_t> blocks{staticBias};
std::atomic<void (*)()> releaseCatalogue{nullptr};

void noBlockLeft()
{
    if (void (*release)() = releaseCatalogue.exchange(nullptr))
        release();
}
} // namespace

void retain()
{
    blocks.fetch_add(1, std::memory_order_relaxed);
}

void release()
{
    if (blocks.fetch_sub(1, std::memory_order_acq_rel) == 1)
        noBlockLeft();
}

void setRelease(void (*release)())
{
    releaseCatalogue.store(release);
}

void staticReleased()
{
    // The blocks this thread keeps would hold the catalogue to the end.
    ValueBlocks::close();
    if (blocks.fetch_sub(staticBias, std::memory_order_acq_rel) == staticBias)
        noBlockLeft();
}
} // namespace ValueCount

} // namespace Tallimo
