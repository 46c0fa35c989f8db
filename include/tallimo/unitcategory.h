#ifndef TALLIMO_UNITCATEGORY_H
#define TALLIMO_UNITCATEGORY_H

#include <tallimo/conversion.h>
#include <tallimo/dimension.h>
#include <tallimo/identifiers.h>
#include <tallimo/tallimo_export.h>
#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>

QT_BEGIN_NAMESPACE
class QDebug;
QT_END_NAMESPACE

namespace Tallimo
{

class UnitCategoryPrivate;

/**
 * A category of units measuring one quantity, such as length.
 *
 * A UnitCategory is a handle around data shared with the catalogue: copies
 * refer to the same category. Categories come from Converter::category(),
 * Converter::categories() and Unit::category(); a default-constructed
 * category is null and answers every query with a neutral value: -1, an
 * empty string or list, a null unit or a null value.
 */
class TALLIMO_EXPORT UnitCategory
{
public:
    /** The null category: isNull() is true and every query answers its neutral value. */
    UnitCategory();
    /** A handle to the same category as @p other (null if @p other is null). */
    UnitCategory(const UnitCategory &other);
    /**
     * Drops this handle; the category itself lives on in the catalogue.
     * Virtual as it has always been: the class's layout (its virtual table,
     * which convert() is in) is part of the library's binary interface.
     */
    virtual ~UnitCategory();
    /** Makes this handle refer to @p other's category; returns this handle. */
    UnitCategory &operator=(const UnitCategory &other);
    /** Takes over @p other's category; @p other is left null. */
    UnitCategory(UnitCategory &&other) noexcept;
    /** Swaps this handle with @p other; returns this handle. */
    UnitCategory &operator=(UnitCategory &&other) noexcept
    {
        swap(other);
        return *this;
    }
    /** Swaps this handle with @p other; never fails. */
    void swap(UnitCategory &other) noexcept { d.swap(other.d); }

    /** True when the category has no data. */
    bool isNull() const;
    /** The identifier; InvalidCategory (-1) when null. */
    CategoryId id() const;
    /** The name, such as "Length"; empty when null. */
    QString name() const;
    /** The description; empty when null. */
    QString description() const;

    /**
     * What the category's units measure, such as L·T⁻¹ for speed; a plain
     * number's when null. A category that converts by formula (temperature)
     * or by reciprocal (fuel efficiency) has its reference unit's.
     */
    Dimension dimension() const;

    /** The default unit; a null unit when the category is null. */
    Unit defaultUnit() const;
    /** Every unit, in the catalogue's order; empty when null. */
    QList<Unit> units() const;
    /** The units to offer first, default unit included, in the catalogue's order; empty when null. */
    QList<Unit> mostCommonUnits() const;
    /** Every name that finds a unit of this category, sorted; empty when null. */
    QStringList allUnits() const;

    /** Whether @p name (exact, case-sensitive) names a unit of this category; false when null. */
    bool hasUnit(const QString &name) const;
    /** The unit named @p name (exact, case-sensitive); a null unit when there is none. */
    Unit unit(const QString &name) const;
    /** The unit with identifier @p id; a null unit when the category holds none. */
    Unit unit(UnitId id) const;

    /**
     * @p value converted to the unit of this category named @p toUnit, or to
     * the default unit when @p toUnit is empty. The null value when the name
     * is unknown here, the value's unit is not valid, or the category is null.
     */
    Value convert(const Value &value, const QString &toUnit = QString());
    /** @p value converted to the unit of this category with identifier @p toUnit; otherwise as above. */
    Value convert(const Value &value, UnitId toUnit);
    /** @p value converted to @p toUnit (of any category); the null value when either is null. */
    virtual Value convert(const Value &value, const Unit &toUnit);
    /** convert(const Value &, const QString &) on a const category: converting changes no category. */
    Q_REQUIRED_RESULT Value convert(const Value &value, const QString &toUnit = QString()) const;
    /** convert(const Value &, UnitId) on a const category. */
    Q_REQUIRED_RESULT Value convert(const Value &value, UnitId toUnit) const;
    /** convert(const Value &, const Unit &) on a const category. */
    Q_REQUIRED_RESULT Value convert(const Value &value, const Unit &toUnit) const;

    /**
     * The conversion from @p from to @p to prepared once, to apply to many
     * numbers: its call on a number gives exactly the number of
     * convert(Value(number, @p from), @p to). See Conversion.
     * @return the conversion; an invalid one (whose call gives NaN) when the
     *         category is null, either unit is null, or either unit belongs
     *         to another category.
     */
    Q_REQUIRED_RESULT Conversion conversion(const Unit &from, const Unit &to) const;

    /** True for a category whose rates come from an online table (currency); false when null. */
    bool hasOnlineConversionTable() const;
    /** Refreshes the online table when it is older than @p updateSkipPeriod; no effect otherwise or when null. */
    void syncConversionTable(std::chrono::seconds updateSkipPeriod = std::chrono::hours(24));

    /**
     * Registers @p unit as the default unit (and a common one). Library-internal
     * use, for categories that are being built: does nothing on a null
     * category, nor on a category of the catalogue, which every caller shares
     * and which is read-only (a warning in the log "orvel.tallimo" says so).
     */
    void addDefaultUnit(const Unit &unit);
    /** Registers @p unit as a common unit; the same limits as addDefaultUnit(). */
    void addCommonUnit(const Unit &unit);
    /** Registers @p unit under its synonyms and identifier; the same limits as addDefaultUnit(). */
    void addUnit(const Unit &unit);

    /**
     * True when both categories are null, or when neither is and their
     * identifiers are equal; a null and a non-null category are unequal.
     */
    bool operator==(const UnitCategory &other) const;
    /** The negation of operator==(). */
    bool operator!=(const UnitCategory &other) const;

private:
    friend struct Internal::Access;
    explicit UnitCategory(UnitCategoryPrivate *data);

    QExplicitlySharedDataPointer<UnitCategoryPrivate> d;
};

/** Swaps @p a and @p b; never fails. */
inline void swap(UnitCategory &a, UnitCategory &b) noexcept
{
    a.swap(b);
}

/** A hash of @p category consistent with operator==(): equal categories hash alike. */
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
TALLIMO_EXPORT size_t qHash(const UnitCategory &category, size_t seed = 0) noexcept;
#else
TALLIMO_EXPORT uint qHash(const UnitCategory &category, uint seed = 0) noexcept;
#endif

#ifndef QT_NO_DEBUG_STREAM
/** Writes @p category as Tallimo::UnitCategory(Length), or Tallimo::UnitCategory() when null. */
TALLIMO_EXPORT QDebug operator<<(QDebug debug, const UnitCategory &category);
#endif

} // namespace Tallimo

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
Q_DECLARE_TYPEINFO(Tallimo::UnitCategory, Q_RELOCATABLE_TYPE);
#else
Q_DECLARE_TYPEINFO(Tallimo::UnitCategory, Q_MOVABLE_TYPE);
#endif
Q_DECLARE_METATYPE(Tallimo::UnitCategory)

namespace std
{
/** Hashes categories as Tallimo::qHash() does, for std::unordered_set and its kin. */
template<>
struct hash<Tallimo::UnitCategory> {
    /** The hash of @p category. */
    size_t operator()(const Tallimo::UnitCategory &category) const noexcept
    {
        return size_t(Tallimo::qHash(category));
    }
};
} // namespace std

#endif
