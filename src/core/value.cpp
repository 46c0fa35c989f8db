#include "value_p.h"
#include "converter_p.h"

#include <cmath>
#include <limits>

namespace Tallimo
{

ValuePrivate::ValuePrivate(qreal number, const Unit &unit)
    : number(number)
    , unit(unit)
{
}

// The converter handle is made first (it builds the registry on first use),
// then the unit is taken from the registry: as unit = converter.unit(...),
// with one handle copy instead of three.
ValuePrivate::ValuePrivate(qreal number, const QString &unitName)
    : number(number)
{
    if (const Unit *found = ConverterPrivate::instance()->findUnit(unitName))
        unit = *found;
}

ValuePrivate::ValuePrivate(qreal number, UnitId unitId)
    : number(number)
{
    if (const Unit *found = ConverterPrivate::instance()->findUnit(unitId))
        unit = *found;
}

ValuePrivate::ValuePrivate(const ValuePrivate &other)
    : QSharedData()
    , number(other.number)
    , unit(other.unit)
{
}

ValuePrivate::~ValuePrivate() = default;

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

Value::Value() = default;
Value::Value(const Value &other) = default;

Value::Value(qreal number, const Unit &unit)
    : d(new ValuePrivate(number, unit))
{
}

Value::Value(qreal number, const QString &unitName)
    : d(new ValuePrivate(number, unitName))
{
}

Value::Value(qreal number, UnitId unitId)
    : d(new ValuePrivate(number, unitId))
{
}

namespace
{
// The variant's number; NaN, which makes the value invalid, where the variant
// holds nothing that converts to a number (rather than a number 0 it never held).
qreal variantNumber(const QVariant &number)
{
    bool ok = false;
    const qreal value = number.toReal(&ok);
    return ok ? value : std::numeric_limits<qreal>::quiet_NaN();
}

// Whether the amount is a temperature below absolute zero, which no value
// may hold: the temperature category's reference unit is the kelvin. The
// margin of a picokelvin absorbs the rounding of the scales' formulas, so
// that absolute zero converted from one scale to another stays valid.
bool belowAbsoluteZero(const UnitPrivate &unit, qreal number)
{
    return unit.categoryId == TemperatureCategory && unit.toDefault(number) < -1e-12;
}
} // namespace

Value::Value(const QVariant &number, const QString &unitName)
    : d(new ValuePrivate(variantNumber(number), unitName))
{
}

Value::~Value() = default;

Value &Value::operator=(const Value &other)
{
    d = other.d;
    return *this;
}

bool Value::isNull() const
{
    return !d;
}

bool Value::isValid() const
{
    return d && d->unit.isValid() && !std::isnan(d->number)
        && !belowAbsoluteZero(*Internal::Access::data(d->unit), d->number);
}

qreal Value::number() const
{
    return d ? d->number : 0.0;
}

Unit Value::unit() const
{
    return d ? d->unit : Unit();
}

QString Value::toString(int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    if (!isValid())
        return QString();
    return d->unit.toString(d->number, fieldWidth, format, precision, fillChar);
}

QString Value::toSymbolString(int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    if (!isValid())
        return QString();
    return d->unit.toSymbolString(d->number, fieldWidth, format, precision, fillChar);
}

Value Value::convertTo(const Unit &unit) const
{
    return d ? d->converter.convert(*this, unit) : Value();
}

Value Value::convertTo(UnitId unitId) const
{
    return d ? d->converter.convert(*this, unitId) : Value();
}

Value Value::convertTo(const QString &unitName) const
{
    return d ? d->converter.convert(*this, unitName) : Value();
}

namespace
{
// Rounds a number of 0 or more to the step 1/steps, halves up. Within an
// int's range this is exactly (int)((x + 0.5/steps) * steps) / steps; beyond
// it the whole part is taken without any integer conversion.
qreal roundNonNegative(qreal x, qreal steps)
{
    const qreal scaled = (x + 0.5 / steps) * steps;
    if (!std::isfinite(scaled))
        return x;
    if (scaled < static_cast<qreal>(std::numeric_limits<int>::max()))
        return static_cast<qreal>(static_cast<int>(scaled)) / steps;
    if (scaled >= 9007199254740992.0) // 2^53: no fraction left to round away
        return x;
    return std::floor(scaled) / steps;
}
} // namespace

Value &Value::round(unsigned int decimals)
{
    if (!isValid())
        return *this;
    const qreal x = d.constData()->number;
    if (std::isinf(x))
        return *this;
    // Up to 9 places the number of steps is an exact power of ten that an
    // unsigned 32-bit integer holds; more places use the double power itself.
    const qreal power = std::pow(10.0, static_cast<qreal>(decimals));
    const qreal steps = decimals <= 9 ? static_cast<qreal>(static_cast<quint32>(power)) : power;
    if (!std::isfinite(steps))
        return *this;
    const qreal rounded = x < 0 ? -roundNonNegative(-x, steps) : roundNonNegative(x, steps);
    d->number = rounded; // detaches when shared
    return *this;
}

bool Value::operator==(const Value &other) const
{
    if (d == other.d)
        return !d || d->number == d->number; // a NaN value is unequal even to itself
    if (!d || !other.d)
        return false;
    return d->number == other.d->number && d->unit == other.d->unit;
}

bool Value::operator!=(const Value &other) const
{
    return !(*this == other);
}

} // namespace Tallimo
