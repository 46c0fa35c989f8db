#ifndef TALLIMO_CONVERTER_P_H
#define TALLIMO_CONVERTER_P_H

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
    // Fills the indexes from `categories`; called once, after every builder ran.
    void buildIndexes();

    QMap<CategoryId, UnitCategory> categories;
    QHash<QString, Unit> unitByName;                 // first valid unit under each name
    QHash<QString, UnitCategory> categoryByUnitName; // first category holding each name
    QHash<int, Unit> unitById;                       // first valid unit under each identifier
};

} // namespace Tallimo

#endif
