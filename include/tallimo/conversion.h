#ifndef TALLIMO_CONVERSION_H
#define TALLIMO_CONVERSION_H

#include <tallimo/tallimo_export.h>
#include <tallimo/unit.h>

#include <QExplicitlySharedDataPointer>
#include <QMetaType>

#include <utility>

namespace Tallimo
{

class ConversionPrivate;
class Converter;
class UnitCategory;

/**
 * A conversion between two units of one category, prepared once and applied
 * to many numbers.
 *
 * Converter::conversion() and UnitCategory::conversion() make it. Calling it
 * on a number gives exactly the number that converting a value does: for
 * every number @c x, @c conversion(x) has the same bits as
 * @c Value(x, from).convertTo(to).number() (a NaN result is NaN there too).
 * No value is made, no unit is looked up and nothing is locked: a unit with
 * one factor (most units) costs one multiplication and one division, in the
 * order in which the conversion of a value performs them; a unit that
 * converts by a formula (temperatures, decibels, the Beaufort scale and the
 * like) goes through its formulas.
 *
 * A temperature below absolute zero converts by the formulas like any other:
 * the result is the number that the (invalid) converted value holds, what
 * Value::number() gives; no check is made.
 *
 * Currencies convert with the exchange rates that the rate table holds at
 * the time of each call, all of one table (a refresh that replaces the table
 * meanwhile is waited for, without a lock). A call never downloads nor
 * refreshes the table: preparing the conversion reads the cache file if the
 * table has not been read yet, and refreshing it later is left to the
 * conversions of values, UnitCategory::syncConversionTable() and the
 * functions of namespace Currency. A currency without a rate gives NaN.
 *
 * A Conversion is a small value: copies share its data, and a copy is
 * independent of the Converter or category that made it; like a Value, it
 * keeps the catalogue alive for as long as it exists, after main included.
 * It may be called on any thread. A default-constructed Conversion is
 * invalid and gives NaN for every number.
 */
class TALLIMO_EXPORT Conversion
{
public:
    /** The invalid conversion: isValid() is false and every call gives NaN. */
    Conversion();
    /** A copy of @p other, converting as it does. */
    Conversion(const Conversion &other);
    /** Drops this copy; the units and the catalogue live on while other copies or handles hold them. */
    ~Conversion();
    /** Makes this conversion a copy of @p other; returns this conversion. */
    Conversion &operator=(const Conversion &other);
    /** Takes over @p other's conversion; @p other is left invalid. */
    Conversion(Conversion &&other) noexcept;
    /** Swaps this conversion with @p other; returns this conversion. */
    Conversion &operator=(Conversion &&other) noexcept
    {
        swap(other);
        return *this;
    }
    /** Swaps this conversion with @p other; never fails. */
    void swap(Conversion &other) noexcept
    {
        std::swap(m_kind, other.m_kind);
        std::swap(m_fromFactor, other.m_fromFactor);
        std::swap(m_toFactor, other.m_toFactor);
        d.swap(other.d);
    }

    /**
     * True for a conversion between two units of one category; false for a
     * default-constructed one and for one that was asked between units of
     * different categories or with a null unit.
     */
    bool isValid() const;
    /** The unit converted from; a null unit when the conversion is invalid. */
    Unit from() const;
    /** The unit converted to; a null unit when the conversion is invalid. */
    Unit to() const;

    /**
     * @p number in the unit from(), expressed in the unit to(): bit for bit
     * what Value(@p number, from()).convertTo(to()).number() gives. NaN when
     * the conversion is invalid. The common case is computed inline, in the
     * caller's code: compiled with options that let the compiler reorder
     * floating-point arithmetic (such as -ffast-math), it may differ in the
     * last place.
     */
    double operator()(double number) const
    {
        // The common case, two units with one factor each, computes here:
        // the multiplication and the division of the units' own conversions,
        // in their order, so the same bits (unless the caller lets its
        // compiler reorder floating-point arithmetic, as -ffast-math does).
        if (m_kind == Linear)
            return m_fromFactor * number / m_toFactor;
        return convertOtherwise(number);
    }

private:
    friend class Converter;
    friend class UnitCategory;
    // Prepares the conversion between two units of one category (checked by the caller).
    Conversion(const Unit &from, const Unit &to);

    // How operator() computes: read here, without reaching the shared data
    // for the common case of two units with one factor each.
    enum Kind : int {
        Invalid = 0,
        Linear,   // (fromFactor * x) / toFactor, as the two units' toDefault and fromDefault do
        Identity, // to the unit itself: x, as the category's convert() gives it
        Formula,  // the units' own toDefault and fromDefault
        Table     // the category's rates as they are at the call (currency)
    };
    // Every kind but Linear.
    double convertOtherwise(double number) const;

    int m_kind = Invalid;
    double m_fromFactor = 0.0;
    double m_toFactor = 0.0;
    QExplicitlySharedDataPointer<ConversionPrivate> d;
};

/** Swaps @p a and @p b; never fails. */
inline void swap(Conversion &a, Conversion &b) noexcept
{
    a.swap(b);
}

} // namespace Tallimo

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
Q_DECLARE_TYPEINFO(Tallimo::Conversion, Q_RELOCATABLE_TYPE);
#else
Q_DECLARE_TYPEINFO(Tallimo::Conversion, Q_MOVABLE_TYPE);
#endif
Q_DECLARE_METATYPE(Tallimo::Conversion)

#endif
