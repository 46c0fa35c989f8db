#ifndef TALLIMO_TEMPLATEINDEX_P_H
#define TALLIMO_TEMPLATEINDEX_P_H

#include <tallimo/unit.h>

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace Tallimo
{

// The templates of every unit rendered in one language, split around the
// number, so that rendered amounts read back (Converter::parseValue).
struct TemplateIndex {
    // (text before the number, text after it) -> units, ascending category.
    QHash<QPair<QString, QString>, QList<Unit>> units;
    // The longest text before and after the number of any template: a
    // number further inside a text cannot be the number of a template.
    int longestBefore = 0;
    int longestAfter = 0;
};

} // namespace Tallimo

#endif
