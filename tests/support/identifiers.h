#ifndef TALLIMO_TESTS_SUPPORT_IDENTIFIERS_H
#define TALLIMO_TESTS_SUPPORT_IDENTIFIERS_H

// The catalogue's identifiers in QtTest: as column types of data tables
// (QFETCH(Tallimo::UnitId, id)), printed by QCOMPARE with the unit's symbol,
// and identifiers that no category or unit can ever have.

#include <tallimo/converter.h>
#include <tallimo/identifiers.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(Tallimo::UnitId)
Q_DECLARE_METATYPE(Tallimo::CategoryId)

namespace TestSupport
{
// Identifiers are small and not negative (InvalidCategory and InvalidUnit
// aside, which lookups answer for null handles); the largest int is neither.
constexpr Tallimo::CategoryId NoSuchCategory = Tallimo::CategoryId(std::numeric_limits<int>::max());
constexpr Tallimo::UnitId NoSuchUnit = Tallimo::UnitId(std::numeric_limits<int>::max());
static_assert(NoSuchCategory != Tallimo::InvalidCategory && NoSuchCategory > Tallimo::BinaryDataCategory,
              "NoSuchCategory must not be an identifier");
static_assert(NoSuchUnit != Tallimo::InvalidUnit, "NoSuchUnit must not be an identifier");

// The identifiers first to last.
inline QList<Tallimo::UnitId> idRange(Tallimo::UnitId first, Tallimo::UnitId last)
{
    QList<Tallimo::UnitId> result;
    for (int id = first; id <= last; ++id)
        result.append(Tallimo::UnitId(id));
    return result;
}
} // namespace TestSupport

// What QCOMPARE prints for identifiers (found by argument-dependent lookup).
namespace Tallimo
{
inline char *toString(UnitId id)
{
    const Unit unit = Converter().unit(id);
    return qstrdup(QByteArray::number(int(id)) + (unit.isNull() ? QByteArray() : " (" + unit.symbol().toUtf8() + ')'));
}

inline char *toString(CategoryId id)
{
    const UnitCategory category = Converter().category(id);
    return qstrdup(QByteArray::number(int(id))
                   + (category.isNull() ? QByteArray() : " (" + category.name().toUtf8() + ')'));
}
} // namespace Tallimo

#endif
