#ifndef TALLIMO_VALUE_H
#define TALLIMO_VALUE_H

#include <tallimo/identifiers.h>
#include <tallimo/tallimo_export.h>
#include <tallimo/unit.h>

#include <QChar>
#include <QMetaType>
#include <QObject>
#include <QSharedDataPointer>
#include <QString>

#include <utility>

QT_BEGIN_NAMESPACE
class QDebug;
class QVariant;
QT_END_NAMESPACE

namespace Tallimo
{

class ValuePrivate;

/**
 * A number together with the unit it is measured in.
 *
 * Values are cheap to copy (copy-on-write). Constructing a value that looks
 * a unit up by name or identifier builds the process-wide catalogue on first
 * use. A default-constructed value is null; a value whose unit was not found
 * is not null but not valid. Invalid values render as empty strings and
 * convert to the null value.
 *
 * An invalid value says why it is invalid: error() and errorString(). A
 * conversion that cannot be made gives the null value with the reason (it
 * is null all the same: isNull() is true and it equals Value()).
 */
class TALLIMO_EXPORT Value
{
    Q_GADGET

public:
    /**
     * Why a value is not valid. The same reasons as the command-line
     * converter gives.
     */
    enum Error {
        NoError,             ///< the value is valid
        NullValue,           ///< the null value: no number, no unit (a default-constructed value)
        UnknownUnit,         ///< a unit name or identifier that the catalogue does not hold, or the null unit
        DifferentCategories, ///< a conversion between units of two different categories (kilometers to kilograms)
        NoExchangeRate,      ///< a currency without an exchange rate: the rate table lists none for it, or none was read
        NoExchangeRateDownloadsOff, ///< a currency without a rate, and downloads are off (the download policy or ORVEL5TALLIMO_NO_DOWNLOAD)
        NoExchangeRateNoNetwork,    ///< a currency without a rate, and no network interface is up (or no QCoreApplication runs)
        NoExchangeRateFeedFailed,   ///< a currency without a rate, and the rate feed failed or refused the download, or its address is unusable
        BelowAbsoluteZero,   ///< a temperature below absolute zero
        OutOfRange,          ///< a conversion whose result is too large for a double (a finite number other than zero that became infinite)
        NotANumber           ///< the number is NaN (a QVariant that holds no number, say)
    };
    Q_ENUM(Error)

    /** The null value: isNull() is true, isValid() false, number() 0.0, unit() the null unit. */
    Value();
    /** A value sharing @p other's data until either changes (copy-on-write). */
    Value(const Value &other);
    /** @p number in @p unit; the unit is stored as given, even if null. */
    Value(qreal number, const Unit &unit);
    /** @p number in the unit the catalogue finds under @p unitName (the null unit if none). */
    Value(qreal number, const QString &unitName);
    /** @p number in the unit with identifier @p unitId (the null unit if none). */
    Value(qreal number, UnitId unitId);
    /** @p number converted to a real (0.0 if it does not convert), in the unit named @p unitName. */
    Value(const QVariant &number, const QString &unitName);
    /** Drops this value's reference to its data. */
    ~Value();
    /** Makes this value share @p other's data; returns this value. */
    Value &operator=(const Value &other);
    /** Takes over @p other's data; @p other is left null. */
    Value(Value &&other) noexcept;
    /** Swaps this handle with @p other; returns this handle. */
    Value &operator=(Value &&other) noexcept
    {
        swap(other);
        return *this;
    }
    /** Swaps this handle with @p other; never fails. */
    void swap(Value &other) noexcept { std::swap(d, other.d); }

    /** True when the value has no data. */
    bool isNull() const;
    /**
     * True when the value has data, a valid unit and a number that is not
     * NaN, is no temperature below absolute zero and is not the result of a
     * conversion that overflowed (see error()).
     */
    bool isValid() const;
    /** The number; 0.0 for the null value. */
    qreal number() const;
    /** The unit; the null unit for the null value. */
    Unit unit() const;

    /**
     * Why the value is not valid; NoError for a valid value. For a currency
     * without a rate, the reason is the one the exchange-rate table's last
     * refresh gave (see Currency).
     */
    Error error() const;
    /** error() in words, in English, for a log or a message; empty for a valid value. */
    QString errorString() const;

    /**
     * The amount with the unit's name (see Unit::toString, also for the
     * limits of @p fieldWidth and @p precision); empty when not valid.
     */
    QString toString(int fieldWidth = 0, char format = 'g', int precision = -1,
                     QChar fillChar = QLatin1Char(' ')) const;
    /** The amount with the unit's symbol (see Unit::toSymbolString); empty when not valid. */
    QString toSymbolString(int fieldWidth = 0, char format = 'g', int precision = -1,
                           QChar fillChar = QLatin1Char(' ')) const;

    /** This value converted to @p unit; the null value when the conversion cannot be made. */
    Q_REQUIRED_RESULT Value convertTo(const Unit &unit) const;
    /** This value converted to the unit with identifier @p unitId of its own category; the null value when there is none. */
    Q_REQUIRED_RESULT Value convertTo(UnitId unitId) const;
    /** This value converted to the unit named @p unitName in its own category; the null value when there is none. */
    Q_REQUIRED_RESULT Value convertTo(const QString &unitName) const;

    /**
     * Rounds the number to @p decimals places after the point, halves away
     * from zero (2.345 gives 2.35, -2.5 gives -3.0), and returns this value.
     * Invalid values, infinities and numbers too large to carry a fraction at
     * that precision are left unchanged. Copies of this value are not affected.
     */
    Value &round(unsigned int decimals = 0);

    /**
     * True when both values are null, or when neither is and their numbers
     * are equal as doubles (so a NaN number is never equal) and their units
     * are equal; a null and a non-null value are unequal.
     */
    bool operator==(const Value &other) const;
    /** The negation of operator==() (true for a NaN number). */
    bool operator!=(const Value &other) const;

#ifdef TALLIMO_BUILD_REMOVED_API
    // The former signatures, still exported for applications built against them.
    QString toString(int fieldWidth, char format, int precision, const QChar &fillChar) const;
    QString toSymbolString(int fieldWidth, char format, int precision, const QChar &fillChar) const;
#endif

private:
    friend struct Internal::Access;
    explicit Value(ValuePrivate *data) noexcept
        : d(data)
    {
    }

    // Shared copy-on-write, as a QSharedDataPointer would share it; the
    // data counts its handles itself (see its notes in the library).
    ValuePrivate *d;
};

/** Swaps @p a and @p b; never fails. */
inline void swap(Value &a, Value &b) noexcept
{
    a.swap(b);
}

#ifndef QT_NO_DEBUG_STREAM
/** Writes @p value as Tallimo::Value(10 km), or Tallimo::Value() when null. */
TALLIMO_EXPORT QDebug operator<<(QDebug debug, const Value &value);
#endif

} // namespace Tallimo

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
Q_DECLARE_TYPEINFO(Tallimo::Value, Q_RELOCATABLE_TYPE);
#else
Q_DECLARE_TYPEINFO(Tallimo::Value, Q_MOVABLE_TYPE);
#endif
Q_DECLARE_METATYPE(Tallimo::Value)

#endif
