#ifndef TALLIMO_REGIONALNAMES_P_H
#define TALLIMO_REGIONALNAMES_P_H

// What a customary unit name ("pint", "cup", "ton") means where the reader
// lives: the table of regionalnames.tsv, compiled in.

#include <tallimo/identifiers.h>

#include <QLocale>
#include <QString>

namespace Tallimo
{
namespace RegionalNames
{

// How typed input reads one name in one region.
struct Meaning {
    UnitId unit = InvalidUnit; // InvalidUnit where the table does not hold the name
    const char *reading = nullptr; // how a note names the unit, with its size
    bool regional = false;         // whether the name means other units elsewhere
};

// The region a locale reads names for: its territory's ISO 3166 code, or
// "ZZ" where it has none (the C and POSIX locales).
QString regionOf(const QLocale &locale);

// What `name` (exactly as typed) means in `region`.
Meaning meaning(const QString &name, const QString &region);

// Whether the table holds `name` in any region.
bool holds(const QString &name);

} // namespace RegionalNames
} // namespace Tallimo

#endif
