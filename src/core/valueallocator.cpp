// The per-thread allocator of the values' shared data.

#include "core/value_p.h"

#include <new>

namespace Tallimo
{

namespace
{
// Blocks of dropped values, kept for the next values of the same thread.
// Builds with AddressSanitizer use the heap for each, so that it still sees
// every use after free.
#if defined(__SANITIZE_ADDRESS__)
constexpr int cachedBlocks = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int cachedBlocks = 0;
#else
constexpr int cachedBlocks = 32;
#endif
#else
constexpr int cachedBlocks = 32;
#endif

struct FreeBlock {
    FreeBlock *next;
};

// Trivially destructible, so that it can be used until the thread ends, even
// by the destructors of other thread-local objects that drop values. It is
// read at every value made and dropped: in the initial-exec model, one
// thread-pointer offset instead of a call (16 bytes of the static TLS room
// that the C library keeps for libraries loaded later).
struct BlockCache {
    FreeBlock *head;
    int count;
    bool open;   // the reaper is registered and has not run
    bool closed; // the reaper has run: blocks go back to the heap
};
thread_local BlockCache blockCache __attribute__((tls_model("initial-exec"))) = {nullptr, 0, false, false};

// Returns the cached blocks to the heap when the thread ends.
struct BlockReaper {
    ~BlockReaper()
    {
        BlockCache &cache = blockCache;
        while (FreeBlock *block = cache.head) {
            cache.head = block->next;
            ::operator delete(block);
        }
        cache.count = 0;
        cache.closed = true;
    }
};
thread_local BlockReaper blockReaper;

void *takeBlock()
{
    BlockCache &cache = blockCache;
    FreeBlock *block = cache.head;
    if (!block)
        return nullptr;
    cache.head = block->next;
    --cache.count;
    return block;
}

bool keepBlock(void *pointer)
{
    BlockCache &cache = blockCache;
    if (cache.count >= cachedBlocks || cache.closed)
        return false;
    if (!cache.open) {
        cache.open = true;
        static_cast<void>(&blockReaper); // registers the reaper with this thread
    }
    auto *block = static_cast<FreeBlock *>(pointer);
    block->next = cache.head;
    cache.head = block;
    ++cache.count;
    return true;
}
} // namespace

void *ValuePrivate::operator new(std::size_t size)
{
    if (size == sizeof(ValuePrivate)) {
        if (void *block = takeBlock())
            return block;
    }
    return ::operator new(size);
}

void ValuePrivate::operator delete(void *block, std::size_t size)
{
    if (size == sizeof(ValuePrivate) && keepBlock(block))
        return;
    ::operator delete(block);
}

} // namespace Tallimo
