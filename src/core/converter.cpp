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
    return registry;
}

// Built once, by the first Converter of the process; the static keeps one
// reference until the library is unloaded.
const QExplicitlySharedDataPointer<ConverterPrivate> &registry()
{
    static const QExplicitlySharedDataPointer<ConverterPrivate> instance(buildRegistry());
    return instance;
}
} // namespace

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
    const Unit from = value.unit();
    if (!from.isValid())
        return Value();
    return from.category().convert(value, toUnit);
}

UnitCategory Converter::categoryForUnit(const QString &unit) const
{
    if (d) {
        for (const UnitCategory &category : d->categories) {
            if (category.hasUnit(unit))
                return category;
        }
    }
    return UnitCategory();
}

Unit Converter::unit(const QString &unitString) const
{
    if (d) {
        for (const UnitCategory &category : d->categories) {
            const Unit found = category.unit(unitString);
            if (found.isValid())
                return found;
        }
    }
    return Unit();
}

Unit Converter::unit(UnitId unitId) const
{
    if (d) {
        for (const UnitCategory &category : d->categories) {
            const Unit found = category.unit(unitId);
            if (found.isValid())
                return found;
        }
    }
    return Unit();
}

UnitCategory Converter::category(const QString &category) const
{
    if (d) {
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

bool Converter::operator==(const Converter &other) const
{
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
