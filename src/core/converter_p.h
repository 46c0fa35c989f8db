#ifndef TALLIMO_CONVERTER_P_H
#define TALLIMO_CONVERTER_P_H

#include <tallimo/identifiers.h>
#include <tallimo/converter.h>
#include <tallimo/unitcategory.h>

#include <QMap>
#include <QSharedData>

namespace Tallimo
{

// The process-wide registry: every category under its identifier.
class ConverterPrivate : public QSharedData
{
public:
    QMap<CategoryId, UnitCategory> categories;
};

} // namespace Tallimo

#endif
