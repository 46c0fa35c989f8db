/*
 * Builds the registry of unit categories that converters share and answers lookups and conversions
 * from it. The first default-constructed Converter runs the catalogue builders, then fills the
 * indexes by name and identifier; later ones take a reference to the same registry. Lookups read
 * those indexes, while a conversion goes to the category of the value's own unit.
 */
#include "converter_p.h"
#include "unitcategory_p.h"

#include "../catalogue/builders_p.h"

namespace Tallimo
{

namespace
{
ConverterPrivate *buildRegistry()
{
    auto *registry = new ConverterPrivate;
    for (const Catalogue::Builder build : Catalogue::builders) {
        const UnitCategory category = build();
        registry->categories.insert(category.id(), category);
    }
    // The indexes are filled by walking the categories, so this has to follow the last insertion;
    // a category added later would be missing from them.
    registry->buildIndexes();
    return registry;
}

// Built once, by the first Converter of the process; the static keeps one
// reference until the library is unloaded.
const QExplicitlySharedDataPointer<ConverterPrivate> &registry()
{
    // Initialization of a local static is thread-safe, so threads creating their first Converter
    // together still build one registry.
    static const QExplicitlySharedDataPointer<ConverterPrivate> instance(buildRegistry());
    return instance;
}
} // namespace

void ConverterPrivate::buildIndexes()
{
    // QMap iterates in ascending key order, and the contains() checks below keep the first entry.
    // For a name listed twice, such as "N" in both mass and temperature, the category with the
    // lower identifier wins.
    for (const UnitCategory &category : qAsConst(categories)) {
        const UnitCategoryPrivate *data = Internal::Access::data(category);
        for (auto it = data->nameMap.constBegin(); it != data->nameMap.constEnd(); ++it) {
            if (!categoryByUnitName.contains(it.key()))
                categoryByUnitName.insert(it.key(), category);
            // A name mapped to an invalid unit still leads to its category, but is left out here
            // so that a later category can supply a valid unit for it.
            if (it.value().isValid() && !unitByName.contains(it.key()))
                unitByName.insert(it.key(), it.value());
        }
        for (auto it = data->idMap.constBegin(); it != data->idMap.constEnd(); ++it) {
            if (it.value().isValid() && !unitById.contains(it.key()))
                unitById.insert(it.key(), it.value());
        }
    }
    matching.build(categories);
}

Converter::Converter()
    : d(registry())
{
}

Converter::Converter(const Converter &other) = default;
Converter::~Converter() = default;

Converter &Converter::operator=(const Converter &other)
{
    d = other.d;
    return *this;
}

Value Converter::convert(const Value &value, const QString &toUnit) const
{
    if (!d)
        return Value();
    const Unit from = value.unit();
    if (!from.isValid())
        return Value();
    return from.category().convert(value, toUnit);
}

Value Converter::convert(const Value &value, UnitId toUnit) const
{
    if (!d)
        return Value();
    const Unit from = value.unit();
    if (!from.isValid())
        return Value();
    return from.category().convert(value, toUnit);
}

Value Converter::convert(const Value &value, const Unit &toUnit) const
{
    if (!d || !toUnit.isValid())
        return Value();
    // The source unit picks the category that converts; the target is not looked up in the
    // registry.
    const Unit from = value.unit();
    if (!from.isValid())
        return Value();
    return from.category().convert(value, toUnit);
}

UnitCategory Converter::categoryForUnit(const QString &unit) const
{
    return d ? d->categoryByUnitName.value(unit) : UnitCategory();
}

Unit Converter::unit(const QString &unitString) const
{
    return d ? d->unitByName.value(unitString) : Unit();
}

Unit Converter::unit(UnitId unitId) const
{
    return d ? d->unitById.value(unitId) : Unit();
}

UnitCategory Converter::category(const QString &category) const
{
    if (d) {
        // Names have no index of their own, so this is a linear, case-sensitive scan in identifier
        // order.
        for (const UnitCategory &candidate : d->categories) {
            if (candidate.name() == category)
                return candidate;
        }
    }
    return UnitCategory();
}

UnitCategory Converter::category(CategoryId categoryId) const
{
    return d ? d->categories.value(categoryId) : UnitCategory();
}

QList<UnitCategory> Converter::categories() const
{
    return d ? d->categories.values() : QList<UnitCategory>();
}

QList<UnitMatch> Converter::findUnits(const QString &text, int maxResults) const
{
    return d ? d->matching.find(text, maxResults) : QList<UnitMatch>();
}

bool Converter::operator==(const Converter &other) const
{
    // Converters sharing one registry are equal without comparing any category.
    if (d == other.d)
        return true;
    if (!d || !other.d)
        return false;
    return d->categories == other.d->categories;
}

bool Converter::operator!=(const Converter &other) const
{
    return !(*this == other);
}

} // namespace Tallimo
