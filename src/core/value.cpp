#include "core/value_p.h"

#include "core/qtcompat_p.h"

#include <tallimo/converter.h>

#include <QDebug>
#include <QVariant>

#include <cmath>
#include <limits>

namespace Tallimo
{

Value::Value()
    : d(nullptr)
{
}

Value::Value(const Value &other)
    : d(other.d)
{
    if (d)
        d->ref.ref();
}

Value::Value(qreal number, const Unit &unit)
    : d(new ValuePrivate(number, Internal::Access::data(unit)))
{
    // A value made from a unit outside the catalogue builds the catalogue
    // as any other value does, so that it is built in the language of that
    // moment whichever value comes first.
    if (!ValuePrivate::isCatalogueUnit(d->unit))
        static_cast<void>(Converter());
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

namespace
{
__attribute__((noinline, cold)) void dropValue(ValuePrivate *d)
{
    ValuePrivate::dropHandle(d);
}
} // namespace

// The common case inline, without the saved registers of the others. Its
// data's destructor has nothing to do (the value holds no reference to its
// unit), so the block goes back into the cache as it is.
Value::~Value()
{
    ValuePrivate *data = d;
    if (Q_LIKELY(data && ValuePrivate::dropsIntoCache(data)))
        ValueBlocks::cache.spare = data;
    else
        dropValue(data);
}

Value::Value(Value &&other) noexcept
    : d(other.d)
{
    other.d = nullptr;
}

Value &Value::operator=(const Value &other)
{
    if (other.d)
        other.d->ref.ref();
    ValuePrivate::dropHandle(d);
    d = other.d;
    return *this;
}

bool Value::isNull() const
{
    return !d || d->null;
}

bool Value::isValid() const
{
    return d && d->unit && d->unit->isValid() && !std::isnan(d->number) && !d->failure
        && !belowAbsoluteZero(*d->unit, d->number);
}

bool Internal::Access::belowAbsoluteZero(const Value &value)
{
    const ValuePrivate *d = value.d;
    return d && d->unit && Tallimo::belowAbsoluteZero(*d->unit, d->number);
}

Value Internal::Access::failedConversion(int error)
{
    // The reasons a conversion gives its null result; the blocks live as
    // long as the process, so that a value may hold one whatever outlives it.
    static ValuePrivate unknownUnit(ValuePrivate::NullWithReason(), Value::UnknownUnit);
    static ValuePrivate differentCategories(ValuePrivate::NullWithReason(), Value::DifferentCategories);
    ValuePrivate *d = nullptr;
    switch (error) {
    case Value::UnknownUnit:
        d = &unknownUnit;
        break;
    case Value::DifferentCategories:
        d = &differentCategories;
        break;
    default:
        return Value();
    }
    d->ref.ref();
    return Value(d);
}

Value Internal::Access::outOfRange(qreal number, const Unit &unit)
{
    Value value(number, unit);
    value.d->failure = quint8(Value::OutOfRange);
    return value;
}

qreal Value::number() const
{
    return d ? d->number : 0.0;
}

Unit Value::unit() const
{
    return d ? Internal::Access::unit(d->unit) : Unit();
}

QString Value::toString(int fieldWidth, char format, int precision, QChar fillChar) const
{
    if (!isValid())
        return QString();
    return d->unit->render(d->number, fieldWidth, format, precision, fillChar);
}

QString Value::toSymbolString(int fieldWidth, char format, int precision, QChar fillChar) const
{
    if (!isValid())
        return QString();
    return d->unit->renderSymbol(d->number, fieldWidth, format, precision, fillChar);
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
    const qreal x = d->number;
    if (std::isinf(x))
        return *this;
    // Up to 9 places the number of steps is an exact power of ten that an
    // unsigned 32-bit integer holds; more places use the double power itself.
    const qreal power = std::pow(10.0, static_cast<qreal>(decimals));
    const qreal steps = decimals <= 9 ? static_cast<qreal>(static_cast<quint32>(power)) : power;
    if (!std::isfinite(steps))
        return *this;
    const qreal rounded = x < 0 ? -roundNonNegative(-x, steps) : roundNonNegative(x, steps);
    if (d->ref.loadAcquire() != 1) { // shared: this handle takes a copy of its own
        ValuePrivate *copy = new ValuePrivate(*d);
        ValuePrivate::dropHandle(d);
        d = copy;
    }
    d->number = rounded;
    return *this;
}

bool Value::operator==(const Value &other) const
{
    if (d == other.d)
        return !d || d->number == d->number; // a NaN value is unequal even to itself
    // Null values are equal whatever reason they carry.
    if (isNull() || other.isNull())
        return isNull() && other.isNull();
    return d->number == other.d->number && UnitPrivate::same(d->unit, other.d->unit);
}

bool Value::operator!=(const Value &other) const
{
    return !(*this == other);
}

#ifndef QT_NO_DEBUG_STREAM
QDebug operator<<(QDebug debug, const Value &value)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Tallimo::Value(";
    if (!value.isNull()) {
        debug << QtCompat::shortestNumber(value.number());
        const Unit unit = value.unit();
        if (!unit.isNull())
            debug << ' ' << unit.symbol();
    }
    debug << ')';
    return debug;
}
#endif

} // namespace Tallimo
