#ifndef TALLIMO_CONVERTER_H
#define TALLIMO_CONVERTER_H

#include <tallimo/identifiers.h>
#include <tallimo/tallimo_export.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>

namespace Tallimo
{

class ConverterPrivate;

/**
 * The entry point to the catalogue: finds categories and units and converts
 * values.
 *
 * Every Converter shares one process-wide catalogue, built by the first
 * Converter (or Value) of the process; later constructions cost one atomic
 * increment. All operations may run on any thread. Lookups by name are exact
 * and case-sensitive; where several categories know a name, the category with
 * the lowest CategoryId answers.
 */
class TALLIMO_EXPORT Converter
{
public:
    Converter();
    Converter(const Converter &other);
    ~Converter();
    Converter &operator=(const Converter &other);

    /** @p value converted to the unit named @p toUnit in the value's category; the null value on failure. */
    Value convert(const Value &value, const QString &toUnit = QString()) const;
    /** @p value converted to the unit with identifier @p toUnit in the value's category; the null value on failure. */
    Value convert(const Value &value, UnitId toUnit) const;
    /** @p value converted to @p toUnit; the null value when either unit is not valid. */
    Value convert(const Value &value, const Unit &toUnit) const;

    /** The first category (by CategoryId) that knows @p unit as a name; a null category if none. */
    UnitCategory categoryForUnit(const QString &unit) const;
    /** The first valid unit (by CategoryId) found under @p unitString; a null unit if none. */
    Unit unit(const QString &unitString) const;
    /** The unit with identifier @p unitId; a null unit if none. */
    Unit unit(UnitId unitId) const;
    /** The first category whose name equals @p category exactly; a null category if none. */
    UnitCategory category(const QString &category) const;
    /** The category with identifier @p categoryId; a null category if none. */
    UnitCategory category(CategoryId categoryId) const;
    /** Every category, in ascending CategoryId order. */
    QList<UnitCategory> categories() const;

    /** All converters share one catalogue, so any two converters are equal. */
    bool operator==(const Converter &other) const;
    bool operator!=(const Converter &other) const;

private:
    QExplicitlySharedDataPointer<ConverterPrivate> d;
};

} // namespace Tallimo

#endif
