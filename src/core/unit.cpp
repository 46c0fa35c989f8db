/*
 * Implements units of measure as a nullable handle over a data object that holds identity,
 * conversion factor and message templates. Calls on the handle test for a missing data object and
 * then answer with an empty or zero result, so a null unit can be queried, converted and printed.
 * Conversion goes through the category's default unit by way of the multiplier. Rendering picks a
 * template and fills in the number. Data objects created while a text pool scope lives on the
 * thread are placed in the pool, others on the heap.
 */
#include "core/unit_p.h"
#include "core/textpool_p.h"
#include "core/unitcategory_p.h"

#include <cstring>
#include <limits>
#include <new>
#include <typeinfo>

#include <QDebug>
#include <QHash>

namespace Tallimo
{

UnitPrivate::UnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                         const QString &description, const QString &synonyms, const UnitMessage &symbolTemplate,
                         const UnitMessage &realTemplate, const UnitMessage &integerTemplate)
    : categoryId(categoryId)
    , id(id)
    , m_multiplier(multiplier)
    , symbol(symbol)
    , description(description)
    , synonyms(synonyms)
    , m_symbolTemplate(symbolTemplate)
    , m_realTemplate(realTemplate)
    , m_integerTemplate(integerTemplate)
{
}

// Drops the domain, which message() puts back. Only a bare message fits: arguments or a count
// would be lost here, hence the assertions, which check debug builds only.
UnitMessage::UnitMessage(const LumoLocalizedString &message)
    : m_context(message.m_context)
    , m_text(message.m_text)
    , m_plural(message.m_plural)
{
    Q_ASSERT(message.m_arguments.isEmpty() && !message.m_hasCount);
    Q_ASSERT(!message.m_domain || std::strcmp(message.m_domain, I18n::domain) == 0);
}

UnitMessage::UnitMessage(const QByteArray &context, const QByteArray &text, const QByteArray &plural)
    : m_context(context)
    , m_text(text)
    , m_plural(plural)
{
}

UnitMessage UnitMessage::of(const QByteArray &context, const QByteArray &text, const QByteArray &plural)
{
    I18n::recordMessage(context, text, plural);
    return UnitMessage(context, text, plural);
}

LumoLocalizedString UnitMessage::message() const
{
    return LumoLocalizedString(I18n::domain, m_context, m_text, m_plural);
}

UnitPrivate::~UnitPrivate() = default;

void *UnitPrivate::operator new(std::size_t size)
{
    if (void *kept = TextPool::Internal::reserveObject(size))
        return kept;
    return ::operator new(size);
}

// The address decides, not the current scope: an object placed in the pool may be deleted long
// after its scope ended, or on another thread. Pool memory is only counted as released; passing it
// to the heap's delete would corrupt the heap.
void UnitPrivate::operator delete(void *data)
{
    if (!TextPool::Internal::releaseObject(data))
        ::operator delete(data);
}

// With a multiplier of 1000, 2 becomes 2000 here and fromDefault() turns 2000 back into 2.
qreal UnitPrivate::toDefault(qreal value) const
{
    return multiplier() * value;
}

qreal UnitPrivate::fromDefault(qreal value) const
{
    return value / multiplier();
}

// Compares the exact dynamic type, so any subclass answers false, even one that keeps the plain
// multiplication.
bool UnitPrivate::convertsByMultiplier() const
{
    return typeid(*this) == typeid(UnitPrivate);
}

Unit::Unit() = default;
Unit::Unit(const Unit &other) = default;
Unit::Unit(UnitPrivate *data)
    : d(data)
{
}
Unit::~Unit() = default;
Unit::Unit(Unit &&other) noexcept = default;

Unit &Unit::operator=(const Unit &other)
{
    d = other.d;
    return *this;
}

bool Unit::isNull() const
{
    return !d;
}

bool Unit::isValid() const
{
    // A unit with data but an empty symbol is neither null nor valid.
    return d && !d->symbol.isEmpty();
}

UnitId Unit::id() const
{
    return d ? d->id : InvalidUnit;
}

CategoryId Unit::categoryId() const
{
    return d ? d->categoryId : InvalidCategory;
}

UnitCategory Unit::category() const
{
    return d ? Internal::Access::category(d->category) : UnitCategory();
}

Dimension Unit::dimension() const
{
    // The constructor sets categoryId but takes no category object, so that pointer is tested
    // separately.
    return d && d->category ? d->category->dimension : Dimension();
}

QString Unit::symbol() const
{
    return d ? d->symbol : QString();
}

QString Unit::description() const
{
    if (!d)
        return QString();
    // A catalogue unit's description may wait for the first to ask.
    if (d->textsLater.load(std::memory_order_acquire))
        d->category->ensureTexts();
    return d->description;
}

qreal Unit::toDefault(qreal value) const
{
    return d ? d->toDefault(value) : 0.0;
}

qreal Unit::fromDefault(qreal value) const
{
    return d ? d->fromDefault(value) : 0.0;
}

namespace
{
// Whether value is an integer that an int holds. Checked before any cast,
// since converting an out-of-range double to int is undefined.
bool wholeInt(qreal value, int *whole)
{
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
        return false; // NaN fails both comparisons
    const int n = static_cast<int>(value);
    *whole = n;
    // 3.5 truncates to 3 and fails this comparison; `whole` has been written by then, so it counts
    // only when the result is true.
    return static_cast<qreal>(n) == value;
}
} // namespace

QString UnitPrivate::render(qreal value, int fieldWidth, char format, int precision, QChar fillChar) const
{
    int whole = 0;
    // With precision 0 or less, 5 takes the integer template, which ignores width, format and fill
    // character. 5.5, 3e9 (too large for an int) or 5 with precision 2 take the real one.
    if (precision <= 0 && wholeInt(value, &whole))
        return integerTemplate().render(whole);
    return realTemplate().render(value, fieldWidth, format, precision, fillChar);
}

QString UnitPrivate::renderSymbol(qreal value, int fieldWidth, char format, int precision, QChar fillChar) const
{
    return symbolTemplate().render(value, fieldWidth, format, precision, fillChar, symbol);
}

bool UnitPrivate::same(const UnitPrivate *a, const UnitPrivate *b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    // Separate data objects are equal when both identifier and symbol match; multiplier and
    // description play no part. qHash() must use nothing beyond these two, or equal units could
    // hash differently.
    return a->id == b->id && a->symbol == b->symbol;
}

QString Unit::toString(qreal value, int fieldWidth, char format, int precision, QChar fillChar) const
{
    return d ? d->render(value, fieldWidth, format, precision, fillChar) : QString();
}

QString Unit::toSymbolString(qreal value, int fieldWidth, char format, int precision, QChar fillChar) const
{
    return d ? d->renderSymbol(value, fieldWidth, format, precision, fillChar) : QString();
}

bool Unit::operator==(const Unit &other) const
{
    return UnitPrivate::same(d.data(), other.d.data());
}

bool Unit::operator!=(const Unit &other) const
{
    return !(*this == other);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
size_t qHash(const Unit &unit, size_t seed) noexcept
#else
uint qHash(const Unit &unit, uint seed) noexcept
#endif
{
    // What operator== compares: the identifier and the symbol (nothing for a null unit).
    if (unit.isNull())
        return seed;
    return ::qHash(unit.symbol(), ::qHash(int(unit.id()), seed));
}

#ifndef QT_NO_DEBUG_STREAM
QDebug operator<<(QDebug debug, const Unit &unit)
{
    // Restores the caller's spacing and quoting settings on return.
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Tallimo::Unit(" << unit.symbol() << ')';
    return debug;
}
#endif

void Unit::setMultiplier(qreal multiplier)
{
    if (d)
        d->setMultiplier(multiplier);
}

} // namespace Tallimo
