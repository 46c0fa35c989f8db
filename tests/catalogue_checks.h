/*
 * Reduces units and their names to plain lists and sets that a test can compare, and compares
 * doubles exactly. symbols() and ids() keep the order of the units, while namesOf() and nameSet()
 * return sets, in which order and repeats do not count. CHECK_NUMBER evaluates each argument once,
 * decides with sameNumber() and lets mismatch() word the failure.
 */
#ifndef TALLIMO_TESTS_CATALOGUE_CHECKS_H
#define TALLIMO_TESTS_CATALOGUE_CHECKS_H

// Checks that the category tests share.

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace CatalogueChecks
{

inline QStringList symbols(const QList<Tallimo::Unit> &units)
{
    QStringList result;
    for (const Tallimo::Unit &unit : units)
        result.append(unit.symbol());
    return result;
}

inline QList<int> ids(const QList<Tallimo::Unit> &units)
{
    QList<int> result;
    for (const Tallimo::Unit &unit : units)
        result.append(unit.id());
    return result;
}

// Every name under which the category answers with the unit.
inline QSet<QString> namesOf(const Tallimo::UnitCategory &category, const Tallimo::Unit &unit)
{
    QSet<QString> names;
    for (const QString &name : category.allUnits()) {
        // A name counts for the unit only if looking it up gives that very unit back, so a name
        // shared by two units goes to the one that the lookup picks.
        if (category.unit(name) == unit)
            names.insert(name);
    }
    return names;
}

inline QSet<QString> nameSet(const QString &synonyms)
{
    const QStringList names = synonyms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return QSet<QString>(names.begin(), names.end());
}

// The same double, or both NaN; the sign of zeros and infinities counts.
inline bool sameNumber(double a, double b)
{
    // NaN compares unequal to itself, so == alone would reject two NaNs.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // 0.0 == -0.0 is true, hence the separate look at the sign bit.
    return a == b && std::signbit(a) == std::signbit(b);
}

inline QByteArray mismatch(double actual, double expected)
{
    // Seventeen significant digits tell any two doubles apart. With fewer, 1.0000000000000002 and
    // 1 could print alike.
    return QByteArray::number(actual, 'g', 17) + " != " + QByteArray::number(expected, 'g', 17);
}

} // namespace CatalogueChecks

// Exact comparison of doubles: the figures are the doubles the arithmetic must give.
#define CHECK_NUMBER(actual, expected)                                                                                 \
    do {                                                                                                               \
        const double actual_ = (actual);                                                                               \
        const double expected_ = (expected);                                                                           \
        QVERIFY2(CatalogueChecks::sameNumber(actual_, expected_),                                                      \
                 CatalogueChecks::mismatch(actual_, expected_).constData());                                           \
    } while (false)

#endif
