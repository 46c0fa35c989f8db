#ifndef TALLIMO_VALUE_P_H
#define TALLIMO_VALUE_P_H

#include "core/unit_p.h"

#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QSharedData>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Tallimo
{

// The count of the values' blocks, which keeps the catalogue alive for the
// values.
//
// The catalogue's static keeps it until the library is unloaded or the
// process ends; a value that outlives that static (a global value destroyed
// after it, a value of another thread) must still find its unit and
// category. A counted reference per value would cost two atomic operations
// per conversion; instead the blocks are counted when they come from the
// heap and when they go back to it. A block in a thread's cache counts as
// well, so a value made from a cached block and dropped into the cache
// again counts nothing. The counter starts at a bias that stands for the
// static: it cannot reach zero while the static lives. When the static goes,
// its thread's cache is emptied and closed and the bias taken away; then the
// last block to go back to the heap calls the release function.
namespace ValueCount
{
void retain();
void release();
// What to call once the static has gone and no block is left.
void setRelease(void (*release)());
// The catalogue's static is going.
void staticReleased();
} // namespace ValueCount

// Blocks of dropped values, kept for the next values of the same thread:
// every conversion makes a value and most drop one.
namespace ValueBlocks
{
// Builds with AddressSanitizer use the heap for each block, so that it still
// sees every use after free.
#if defined(__SANITIZE_ADDRESS__)
constexpr int capacity = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int capacity = 0;
#else
constexpr int capacity = 32;
#endif
#else
constexpr int capacity = 32;
#endif

struct FreeBlock {
    FreeBlock *next;
};

// Trivially destructible, so that it can be used until the thread ends, even
// by the destructors of other thread-local objects that drop values. It is
// read at every value made and dropped: in the initial-exec model, one
// thread-pointer offset instead of a call (24 bytes of the static TLS room
// that the C library keeps for libraries loaded later).
//
// The last block dropped waits in `spare`, which the next value takes: the
// path of a conversion whose value is dropped before the next one is made
// touches nothing else (no counter to update, no list to link).
struct Cache {
    void *spare;
    FreeBlock *head;
    int room;    // blocks the list may still take: 0 until open() registers the reaper
    bool closed; // the reaper has run: blocks go back to the heap
};
// Declared __thread rather than thread_local: the keyword promises constant
// initialisation, so that other files read it directly instead of through a
// thread-local initialisation call.
extern __thread Cache cache __attribute__((tls_model("initial-exec")));

// Registers the reaper that returns the thread's blocks to the heap when it
// ends and makes room in the cache; false if the cache has no room to give
// (full, closed, or blocks are not cached in this build).
bool open();
// Returns the thread's blocks to the heap and sends later ones there too.
void close();

inline void *take()
{
    Cache &blocks = cache;
    if (void *spare = blocks.spare) {
        blocks.spare = nullptr;
        return spare;
    }
    FreeBlock *block = blocks.head;
    if (!block)
        return nullptr;
    blocks.head = block->next;
    ++blocks.room;
    return block;
}

// Whether the spare slot is free and the cache open (its reaper registered).
inline bool hasSpareRoom()
{
    return !cache.spare && cache.room > 0;
}

inline bool keep(void *pointer)
{
    Cache &blocks = cache;
    if (blocks.room <= 0 && !open())
        return false;
    if (!blocks.spare) {
        blocks.spare = pointer;
        return true;
    }
    auto *block = static_cast<FreeBlock *>(pointer);
    block->next = blocks.head;
    blocks.head = block;
    --blocks.room;
    return true;
}
} // namespace ValueBlocks

// The shared data of a value. It counts its handles itself (the handle is a
// plain pointer): a value made by a conversion has one handle, which drops
// it without an atomic operation (see Value::~Value).
//
// What keeps a value's unit alive: a unit of the catalogue lives as long as
// the catalogue, which every value keeps alive through the count of live
// blocks (ValueCount); any other unit is kept by a reference of the value's
// own. So a value made by a conversion takes no counted reference at all.
class ValuePrivate final : public QSharedData
{
public:
    ValuePrivate(qreal number, UnitPrivate *unit)
        : number(number)
    {
        holdUnit(unit);
    }
    // A value in a unit of the catalogue, which it holds without a reference.
    struct CatalogueUnit {
    };
    ValuePrivate(CatalogueUnit, qreal number, UnitPrivate *unit)
        : number(number)
        , unit(unit)
    {
        ref.storeRelaxed(1);
    }
    ValuePrivate(qreal number, const QString &unitName);
    ValuePrivate(qreal number, UnitId unitId);
    ValuePrivate(const ValuePrivate &other)
        : QSharedData()
        , number(other.number)
        , failure(other.failure)
        , null(other.null)
    {
        holdUnit(other.unit);
    }
    // The null value with a reason: one shared, never-freed block per
    // reason, whose count starts so high that its handles never drop it.
    struct NullWithReason {
    };
    ValuePrivate(NullWithReason, Value::Error reason)
        : number(0.0)
        , failure(quint8(reason))
        , null(true)
    {
        ref.storeRelaxed(1 << 30);
    }
    ~ValuePrivate()
    {
        if (countsUnit && !unit->ref.deref())
            delete unit;
    }

    ValuePrivate &operator=(const ValuePrivate &) = delete;

    static void *operator new(std::size_t size)
    {
        if (void *block = ValueBlocks::take())
            return block;
        void *block = ::operator new(size);
        ValueCount::retain();
        return block;
    }
    static void operator delete(void *block)
    {
        if (ValueBlocks::keep(block))
            return;
        ::operator delete(block);
        ValueCount::release();
    }

    // Whether a value may hold `unit` without a reference of its own.
    static bool isCatalogueUnit(const UnitPrivate *unit)
    {
        return unit && unit->inCatalogue;
    }

    // Whether dropping `d` is only putting its block back into the cache:
    // the last handle of a value in a unit of the catalogue (the path of
    // every value that a conversion makes and its caller drops).
    static bool dropsIntoCache(ValuePrivate *d)
    {
        return d->ref.loadAcquire() == 1 && !d->countsUnit && ValueBlocks::hasSpareRoom();
    }

    // Drops one handle's share of `d`. The handle that is the only one left
    // deletes it without an atomic operation: no other handle exists that
    // could take a share meanwhile, and the acquiring load orders the
    // deletion after whatever the other handles did before they let go.
    static void dropHandle(ValuePrivate *d)
    {
        if (d && (d->ref.loadAcquire() == 1 || !d->ref.deref()))
            delete d;
    }

    qreal number;
    UnitPrivate *unit = nullptr; // null for the null unit
    // Why the value is invalid where its number and unit do not tell (a
    // Value::Error; 0 otherwise), and whether it stands for the null value.
    // Both fit in the padding after countsUnit.
    quint8 failure = 0;
    bool null = false;

private:
    void holdUnit(UnitPrivate *held)
    {
        unit = held;
        countsUnit = held && !isCatalogueUnit(held);
        if (countsUnit)
            held->ref.ref();
        // A value made by its handle starts with that one handle.
        ref.storeRelaxed(1);
    }

    bool countsUnit = false; // this value holds a reference to its unit
};

inline const UnitPrivate *Internal::Access::unitData(const Value &value)
{
    return value.d ? value.d->unit : nullptr;
}

inline Value Internal::Access::catalogueValue(qreal number, UnitPrivate *unit)
{
    return Value(new ValuePrivate(ValuePrivate::CatalogueUnit(), number, unit));
}

} // namespace Tallimo

#endif
