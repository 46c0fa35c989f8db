#ifndef TALLIMO_VALUE_P_H
#define TALLIMO_VALUE_P_H

#include "core/unit_p.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QSharedData>
#include <QString>

#include <cstddef>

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

    // Every conversion makes a value and most drop one: their blocks are
    // reused from a small cache per thread rather than from the heap.
    static void *operator new(std::size_t size);
    static void operator delete(void *block, std::size_t size);

    qreal number;
    Unit unit;
    Converter converter;
};

inline const UnitPrivate *Internal::Access::unitData(const Value &value)
{
    return value.d ? data(value.d->unit) : nullptr;
}

} // namespace Tallimo

#endif
