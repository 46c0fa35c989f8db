#ifndef TALLIMO_UNITCATEGORY_P_H
#define TALLIMO_UNITCATEGORY_P_H

#include "unit_p.h"

#include <tallimo/unitcategory.h>

#include <QList>
#include <QMap>
#include <QSharedData>
#include <QString>

#include <chrono>

namespace Tallimo
{

// The shared data of a category: its texts and its lookup tables. The tables
// are filled by the category's builder and read-only afterwards.
class UnitCategoryPrivate : public QSharedData
{
public:
    UnitCategoryPrivate(CategoryId id, const QString &name, const QString &description);
    virtual ~UnitCategoryPrivate();

    UnitCategoryPrivate(const UnitCategoryPrivate &) = delete;
    UnitCategoryPrivate &operator=(const UnitCategoryPrivate &) = delete;

    virtual Value convert(const Value &value, const Unit &to);
    virtual bool hasOnlineConversionTable() const;
    virtual void syncConversionTable(std::chrono::seconds updateSkipPeriod);

    void addDefaultUnit(const Unit &unit);
    void addCommonUnit(const Unit &unit);
    void addUnit(const Unit &unit);

    CategoryId id;
    QString name;
    QString description;
    Unit defaultUnit;
    QMap<QString, Unit> nameMap;
    QMap<UnitId, Unit> idMap;
    QList<Unit> units;
    QList<Unit> mostCommonUnits;
};

} // namespace Tallimo

#endif
