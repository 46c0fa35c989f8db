#ifndef TALLIMO_VALUE_P_H
#define TALLIMO_VALUE_P_H

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QSharedData>
#include <QString>

namespace Tallimo
{

class ValuePrivate : public QSharedData
{
public:
    ValuePrivate(qreal number, const Unit &unit);
    ValuePrivate(qreal number, const QString &unitName);
    ValuePrivate(qreal number, UnitId unitId);
    ValuePrivate(const ValuePrivate &other);
    virtual ~ValuePrivate();

    ValuePrivate &operator=(const ValuePrivate &) = delete;

    qreal number;
    Unit unit;
    Converter converter;
};

} // namespace Tallimo

#endif
