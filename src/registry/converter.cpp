// Converter: the public handle onto the registry.

#include "core/unitcategory_p.h"
#include "core/value_p.h"
#include "registry/regionalnames_p.h"
#include "registry/registry_p.h"

namespace Tallimo
{

Converter::Converter()
    : d(Registry::shared())
{
}

Converter::Converter(const Converter &other) = default;
Converter::~Converter() = default;
Converter::Converter(Converter &&other) noexcept = default;

Converter &Converter::operator=(const Converter &other)
{
    d = other.d;
    return *this;
}

namespace
{
// The category that converts a value: its unit's, if the unit is valid.
// What value.unit().category() gives, without the handle copies.
UnitCategoryPrivate *sourceCategory(const Value &value)
{
    const UnitPrivate *from = Internal::Access::unitData(value);
    return from && !from->symbol.isEmpty() ? from->category : nullptr;
}

// The null value for a value whose own unit is not valid: a plain null
// value stays plain, any other says its unit is unknown.
Value invalidSource(const Value &value)
{
    return value.isNull() ? Value() : Internal::Access::failedConversion(Value::UnknownUnit);
}
} // namespace

// Why a target that the source's category lacks was not found: another
// category holds it, or none does.
Value Registry::missingTarget(const Unit &elsewhere)
{
    return Internal::Access::failedConversion(elsewhere.isValid() ? Value::DifferentCategories : Value::UnknownUnit);
}

// Each conversion asks the source unit's category, as
// value.unit().category().convert(value, toUnit) does; the steps of
// UnitCategory::convert are taken on the category's data directly, since
// the handle of a registered category is never more than that.
Value Registry::convert(const Value &value, const QString &toUnit)
{
    UnitCategoryPrivate *category = sourceCategory(value);
    if (!category)
        return invalidSource(value);
    const Unit *target = category->conversionTarget(toUnit);
    if (!target && UnitExpressions::mayBeExpression(toUnit)) {
        // A target that the category does not name may be an expression
        // of the category's dimension.
        for (const Unit &unit : instance()->expressions.read(toUnit).units) {
            if (unit.categoryId() == category->id)
                return category->convert(value, unit);
        }
    }
    if (!target || target->isNull())
        return missingTarget(Converter().unit(toUnit));
    return category->convert(value, *target);
}

Value Registry::convert(const Value &value, UnitId toUnit)
{
    UnitCategoryPrivate *category = sourceCategory(value);
    if (!category)
        return invalidSource(value);
    const Unit *target = category->idMap.find(toUnit);
    if (!target || target->isNull())
        return missingTarget(Converter().unit(toUnit));
    return category->convert(value, *target);
}

Value Registry::convert(const Value &value, const Unit &toUnit)
{
    if (!toUnit.isValid())
        return Internal::Access::failedConversion(Value::UnknownUnit);
    UnitCategoryPrivate *category = sourceCategory(value);
    return category ? category->convert(value, toUnit) : invalidSource(value);
}

Value Converter::convert(const Value &value, const QString &toUnit) const
{
    return d ? Registry::convert(value, toUnit) : Value();
}

Value Converter::convert(const Value &value, UnitId toUnit) const
{
    return d ? Registry::convert(value, toUnit) : Value();
}

namespace
{
// Kept out of the fast path below, so that it needs no saved registers.
__attribute__((noinline, cold)) Value convertByCategory(bool hasRegistry, const Value &value, const Unit &toUnit)
{
    return hasRegistry ? Registry::convert(value, toUnit) : Value();
}

__attribute__((noinline, cold)) Value outOfRange(qreal number, UnitPrivate *to)
{
    return Internal::Access::outOfRange(number, Internal::Access::unit(to));
}
} // namespace

Value Converter::convert(const Value &value, const Unit &toUnit) const
{
    // Between plain units of one category, the category's conversion is
    // this arithmetic: taken here, without the calls on the way.
    const UnitPrivate *from = Internal::Access::unitData(value);
    UnitPrivate *to = Internal::Access::data(toUnit);
    if (from && to && from->plainCategory == to->plainCategory && to->plainCategory >= 0 && d) {
        const qreal number = value.number();
        const qreal converted = from == to ? number : number * from->multiplier() / to->multiplier();
        if (Q_UNLIKELY(Internal::Access::overflowed(number, converted)))
            return outOfRange(converted, to);
        return Internal::Access::catalogueValue(converted, to);
    }
    return convertByCategory(bool(d), value, toUnit);
}

// What convert(Value(x, from), to) accepts: two valid units, of one category.
Conversion Converter::conversion(const Unit &from, const Unit &to) const
{
    const UnitPrivate *source = Internal::Access::data(from);
    const UnitPrivate *target = Internal::Access::data(to);
    if (!d || !from.isValid() || !to.isValid() || !source->category || source->category != target->category
        || source->categoryId != target->categoryId)
        return Conversion();
    return Conversion(from, to);
}

UnitCategory Converter::categoryForUnit(const QString &unit) const
{
    return d ? d->names().value(unit) : UnitCategory();
}

Unit Converter::unit(const QString &unitString) const
{
    return d ? d->unitOrExpression(unitString) : Unit();
}

QString Converter::unitError(const QString &unitString) const
{
    if (!d)
        return QStringLiteral("unknown unit \"%1\"").arg(unitString);
    if (d->findUnit(unitString))
        return QString();
    if (!UnitExpressions::mayBeExpression(unitString))
        return QStringLiteral("unknown unit \"%1\"").arg(unitString);
    return d->expressions.read(unitString).error;
}

Unit Converter::unit(UnitId unitId) const
{
    const Unit *unit = d ? d->findUnit(unitId) : nullptr;
    return unit ? *unit : Unit();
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

QList<UnitMatch> Converter::findUnits(const QString &text, int maxResults) const
{
    return findUnits(text, maxResults, QLocale());
}

QList<UnitMatch> Converter::findUnits(const QString &text, int maxResults, const QLocale &locale) const
{
    return d ? d->matching.find(text, maxResults, RegionalNames::regionOf(locale)) : QList<UnitMatch>();
}

QList<UnitMatch> Converter::lookupUnit(const QString &text) const
{
    return lookupUnit(text, QLocale());
}

QList<UnitMatch> Converter::lookupUnit(const QString &text, const QLocale &locale) const
{
    return d ? d->matching.lookup(text, RegionalNames::regionOf(locale)) : QList<UnitMatch>();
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
