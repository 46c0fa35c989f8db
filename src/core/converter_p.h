#ifndef TALLIMO_CONVERTER_P_H
#define TALLIMO_CONVERTER_P_H

#include "nameindex_p.h"

#include <tallimo/identifiers.h>
#include <tallimo/converter.h>
#include <tallimo/unitcategory.h>

#include <QHash>
#include <QMap>
#include <QSharedData>

namespace Tallimo
{

// The process-wide registry: every category under its identifier, and the
// answers of the cross-category lookups, computed once when the registry is
// built. Each index holds what a scan of the categories in ascending
// identifier order would find first, so a lookup is one hash search.
class ConverterPrivate : public QSharedData
{
public:
    // The registry that every Converter shares, built on first use.
    static ConverterPrivate *instance();
    // What Converter::unit answers, without a handle copy: null for none.
    const Unit *findUnit(const QString &name) const { return unitByName.find(name); }
    const Unit *findUnit(UnitId id) const
    {
        const auto it = unitById.constFind(id);
        return it == unitById.constEnd() ? nullptr : &it.value();
    }

    // Fills the indexes from `categories`; called once, after every builder ran.
    void buildIndexes();

    QMap<CategoryId, UnitCategory> categories;
    NameHash<Unit> unitByName;                 // first valid unit under each name
    NameHash<UnitCategory> categoryByUnitName; // first category holding each name
    QHash<int, Unit> unitById;                       // first valid unit under each identifier
};

} // namespace Tallimo

#endif
