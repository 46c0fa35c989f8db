/*
 * Answers what a unit name means in a region by looking it up in a compiled-in table. The rows are
 * regrouped by name once, on first use, and are only read afterwards. A lookup takes all readings
 * of the name, prefers the one listing the region and otherwise takes the one for every other
 * region. Names match exactly, case included.
 */
#include "registry/regionalnames_p.h"

#include <QHash>
#include <QStringList>
#include <QVector>

namespace Tallimo
{
namespace RegionalNames
{

namespace
{
struct Row {
    const char *regions; // ISO 3166 codes separated by spaces; "ZZ" no region, "001" every other
    const char *names;   // separated by ";"
    UnitId unit;
    const char *reading;
};

constexpr Row rows[] = {
#include "regionalnames_table.inc" // generated from regionalnames.tsv
};

constexpr char everyOtherRegion[] = "001";
constexpr char noRegion[] = "ZZ";

struct Reading {
    QStringList regions;
    UnitId unit;
    const char *reading;
};

// Every name of the table with its readings, in the table's order.
class Table
{
public:
    Table()
    {
        for (const Row &row : rows) {
            const QStringList regions = QString::fromLatin1(row.regions).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Names are not trimmed, so a space beside a semicolon becomes part of the name. A
            // name found in two rows gets two readings, in row order.
            for (const QString &name : QString::fromUtf8(row.names).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                m_readings[name].append(Reading{regions, row.unit, row.reading});
        }
    }

    const QVector<Reading> *readings(const QString &name) const
    {
        const auto it = m_readings.constFind(name);
        // The pointer stays valid because the hash never changes after construction.
        return it == m_readings.constEnd() ? nullptr : &*it;
    }

private:
    QHash<QString, QVector<Reading>> m_readings;
};

const Table &table()
{
    // Initialisation of a local static is thread-safe, so concurrent first lookups build one
    // table.
    static const Table instance;
    return instance;
}
} // namespace

QString regionOf(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QLatin1String(noRegion);
    const QString name = locale.name();
    const int separator = int(name.lastIndexOf(QLatin1Char('_')));
    // "de_AT" gives "AT"; a name without an underscore falls through to "ZZ".
    const QString region = separator < 0 ? QString() : name.mid(separator + 1);
    return region.isEmpty() ? QLatin1String(noRegion) : region;
}

Meaning meaning(const QString &name, const QString &region)
{
    const QVector<Reading> *readings = table().readings(name);
    if (!readings)
        return Meaning();
    const Reading *own = nullptr;
    const Reading *fallback = nullptr;
    bool several = false;
    // The loop has no early exit, since a later row may still name a different unit: units A, A, B
    // set the flag only at the third.
    for (const Reading &reading : *readings) {
        several |= reading.unit != readings->first().unit;
        if (!own && reading.regions.contains(region))
            own = &reading;
        if (!fallback && reading.regions.contains(QLatin1String(everyOtherRegion)))
            fallback = &reading;
    }
    // A region without a row of its own reads as every other region does.
    const Reading *chosen = own ? own : fallback;
    // A name can be in the table and still have no meaning here, so holds() may be true where this
    // returns InvalidUnit.
    if (!chosen)
        return Meaning();
    return Meaning{chosen->unit, chosen->reading, several};
}

bool holds(const QString &name)
{
    return table().readings(name) != nullptr;
}

} // namespace RegionalNames
} // namespace Tallimo
