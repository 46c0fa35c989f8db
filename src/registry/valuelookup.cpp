// The value constructors that name their unit: the unit is looked up in the
// registry (the rest of Value is in core/value.cpp).

#include "core/value_p.h"
#include "registry/registry_p.h"

namespace Tallimo
{

// The converter handle is made first (it builds the registry on first use),
// then the unit is taken from the registry: as unit = converter.unit(...),
// with one handle copy instead of three.
ValuePrivate::ValuePrivate(qreal number, const QString &unitName)
    : number(number)
{
    if (const Unit *found = Registry::instance()->findUnit(unitName))
        unit = *found;
}

ValuePrivate::ValuePrivate(qreal number, UnitId unitId)
    : number(number)
{
    if (const Unit *found = Registry::instance()->findUnit(unitId))
        unit = *found;
}

} // namespace Tallimo
