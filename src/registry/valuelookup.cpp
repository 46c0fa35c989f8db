// The value constructors that name their unit: the unit is looked up in the
// registry (the rest of Value is in core/value.cpp).

#include "core/value_p.h"
#include "registry/registry_p.h"

namespace Tallimo
{

namespace
{
UnitPrivate *unitData(const Unit *unit)
{
    return unit ? Internal::Access::data(*unit) : nullptr;
}
} // namespace

// The registry is built on first use; its units are the catalogue's, which
// a value holds without a reference of its own.
ValuePrivate::ValuePrivate(qreal number, const QString &unitName)
    : ValuePrivate(number, unitData(Registry::instance()->findUnit(unitName)))
{
    // A name the catalogue lacks may be an expression, whose unit the
    // value then holds a reference to.
    if (!unit && UnitExpressions::mayBeExpression(unitName)) {
        const Unit derived = Registry::instance()->expressions.read(unitName).units.value(0);
        if (!derived.isNull())
            holdUnit(Internal::Access::data(derived));
    }
}

ValuePrivate::ValuePrivate(qreal number, UnitId unitId)
    : ValuePrivate(number, unitData(Registry::instance()->findUnit(unitId)))
{
}

// A value keeps the registry alive, so the conversions need no handle.
Value Value::convertTo(const Unit &unit) const
{
    return d ? Registry::convert(*this, unit) : Value();
}

Value Value::convertTo(UnitId unitId) const
{
    return d ? Registry::convert(*this, unitId) : Value();
}

Value Value::convertTo(const QString &unitName) const
{
    return d ? Registry::convert(*this, unitName) : Value();
}

} // namespace Tallimo
