#ifndef TALLIMO_UNIT_H
#define TALLIMO_UNIT_H

#include <tallimo/dimension.h>
#include <tallimo/identifiers.h>
#include <tallimo/tallimo_export.h>

#include <QChar>
#include <QMetaType>
#include <QExplicitlySharedDataPointer>
#include <QString>

#include <cstddef>
#include <functional>
#include <utility>

QT_BEGIN_NAMESPACE
class QDebug;
QT_END_NAMESPACE

namespace Tallimo
{

class UnitCategory;
class UnitPrivate;
namespace Internal { struct Access; }

/**
 * A unit of measure, such as the kilometer.
 *
 * A Unit is a handle around data shared with the catalogue: copies refer to
 * the same unit. Units come from the catalogue only (Converter::unit(),
 * UnitCategory::unit(), Value::unit()); a default-constructed unit is null.
 * Every query on a null unit answers a neutral value: -1, an empty string,
 * 0.0 or a null category.
 */
class TALLIMO_EXPORT Unit
{
public:
    /** The null unit: isNull() is true and every query answers its neutral value. */
    Unit();
    /** A handle to the same unit as @p other (null if @p other is null). */
    Unit(const Unit &other);
    /**
     * Drops this handle; the unit itself lives on in the catalogue. Virtual
     * as it has always been: the class's layout (its virtual table) is part
     * of the library's binary interface.
     */
    virtual ~Unit();
    /** Makes this handle refer to @p other's unit; returns this handle. */
    Unit &operator=(const Unit &other);
    /** Takes over @p other's unit; @p other is left null. */
    Unit(Unit &&other) noexcept;
    /** Swaps this handle with @p other; returns this handle. */
    Unit &operator=(Unit &&other) noexcept
    {
        swap(other);
        return *this;
    }
    /** Swaps this handle with @p other; never fails. */
    void swap(Unit &other) noexcept { d.swap(other.d); }

    /** True when the unit has no data (a default-constructed unit). */
    bool isNull() const;
    /** True when the unit is not null and has a non-empty symbol. */
    bool isValid() const;

    /** The unit's identifier, InvalidUnit (-1) when null. */
    UnitId id() const;
    /** The identifier of the unit's category, InvalidCategory (-1) when null. */
    CategoryId categoryId() const;
    /** The category the unit is registered in; a null category when null. */
    UnitCategory category() const;

    /**
     * What the unit measures: the dimension that every unit of its category
     * shares, such as L·T⁻¹ for a speed; a plain number's when null.
     */
    Dimension dimension() const;

    /** The symbol written after a number, such as "km"; empty when null. */
    QString symbol() const;
    /** The name shown in lists, such as "kilometers"; empty when null. */
    QString description() const;

    /** @p value in this unit, expressed in the category's reference unit; 0.0 when null. */
    qreal toDefault(qreal value) const;
    /** @p value in the category's reference unit, expressed in this unit; 0.0 when null. */
    qreal fromDefault(qreal value) const;

    /**
     * @p value rendered with the unit's name in the current language,
     * such as "1 kilometer" or "1.5 kilometers".
     *
     * A whole amount in the signed 32-bit range renders through the unit's
     * plural-aware integer text when @p precision is 0 or less (the default);
     * any other amount renders through the real-number text, formatted with
     * @p fieldWidth, @p format ('e', 'f' or 'g'), @p precision (-1: six
     * significant digits) and @p fillChar. Empty when the unit is null.
     *
     * Limits: a field width counts as at most 1024 characters either way
     * (INT_MAX as 1024, INT_MIN as -1024, which left-aligns), and a
     * precision above 1074 counts as 1074, enough places for the whole
     * decimal expansion of every double.
     */
    QString toString(qreal value, int fieldWidth = 0, char format = 'g', int precision = -1,
                     QChar fillChar = QLatin1Char(' ')) const;

    /**
     * @p value rendered with the unit's symbol, such as "1.5 km". The number
     * is always formatted with the given arguments, within the limits that
     * toString() gives. Empty when the unit is null.
     */
    QString toSymbolString(qreal value, int fieldWidth = 0, char format = 'g', int precision = -1,
                           QChar fillChar = QLatin1Char(' ')) const;

    /**
     * True when both units are null, or when neither is and their identifiers
     * and symbols are equal; a null and a non-null unit are unequal.
     */
    bool operator==(const Unit &other) const;
    /** The negation of operator==(). */
    bool operator!=(const Unit &other) const;

#ifdef TALLIMO_BUILD_REMOVED_API
    // The former signatures, still exported for applications built against them.
    QString toString(qreal value, int fieldWidth, char format, int precision, const QChar &fillChar) const;
    QString toSymbolString(qreal value, int fieldWidth, char format, int precision, const QChar &fillChar) const;
#endif

private:
    friend struct Internal::Access;
    explicit Unit(UnitPrivate *data);
    void setMultiplier(qreal multiplier);

    QExplicitlySharedDataPointer<UnitPrivate> d;
};

/** Swaps @p a and @p b; never fails. */
inline void swap(Unit &a, Unit &b) noexcept
{
    a.swap(b);
}

/** A hash of @p unit consistent with operator==(): equal units hash alike. */
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
TALLIMO_EXPORT size_t qHash(const Unit &unit, size_t seed = 0) noexcept;
#else
TALLIMO_EXPORT uint qHash(const Unit &unit, uint seed = 0) noexcept;
#endif

#ifndef QT_NO_DEBUG_STREAM
/** Writes @p unit as Tallimo::Unit(km), or Tallimo::Unit() when null. */
TALLIMO_EXPORT QDebug operator<<(QDebug debug, const Unit &unit);
#endif

} // namespace Tallimo

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
Q_DECLARE_TYPEINFO(Tallimo::Unit, Q_RELOCATABLE_TYPE);
#else
Q_DECLARE_TYPEINFO(Tallimo::Unit, Q_MOVABLE_TYPE);
#endif
Q_DECLARE_METATYPE(Tallimo::Unit)

namespace std
{
/** Hashes units as Tallimo::qHash() does, for std::unordered_set and its kin. */
template<>
struct hash<Tallimo::Unit> {
    /** The hash of @p unit. */
    size_t operator()(const Tallimo::Unit &unit) const noexcept { return size_t(Tallimo::qHash(unit)); }
};
} // namespace std

#endif
