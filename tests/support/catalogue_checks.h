#ifndef TALLIMO_TESTS_CATALOGUE_CHECKS_H
#define TALLIMO_TESTS_CATALOGUE_CHECKS_H

// Checks that the category tests share.
//
// Each CHECK_XXX(...) macro takes values, calls checkXxx(__FILE__, __LINE__,
// ...) and returns from the calling test function when the check fails; the
// failure is reported at the caller's line, as QCOMPARE reports it. A test
// function QFETCHes its own columns and passes them on.
//
// The xxxColumns() functions add the columns of the tables that several
// tests share (names and types as listed there); a test's _data() calls one
// and then adds its rows. Unit and category identifiers are columns of type
// Tallimo::UnitId and Tallimo::CategoryId (support/identifiers.h).

#include "support/checks.h"
#include "support/identifiers.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace CatalogueChecks
{
using TestSupport::idRange;

inline QStringList symbols(const QList<Tallimo::Unit> &units)
{
    QStringList result;
    for (const Tallimo::Unit &unit : units)
        result.append(unit.symbol());
    return result;
}

inline QList<Tallimo::UnitId> ids(const QList<Tallimo::Unit> &units)
{
    QList<Tallimo::UnitId> result;
    for (const Tallimo::Unit &unit : units)
        result.append(unit.id());
    return result;
}

// The symbols of a prefix series of the base symbol, yotta first, yocto last.
inline QStringList seriesSymbols(const QString &base)
{
    QStringList result;
    for (const char *prefix : {"Y", "Z", "E", "P", "T", "G", "M", "k", "h", "da", "", "d", "c", "m", "\u00b5", "n",
                               "p", "f", "a", "z", "y"})
        result.append(QString::fromUtf8(prefix) + base);
    return result;
}

// A list as text, for failure messages.
inline QByteArray listed(const QStringList &list)
{
    return ('"' + list.join(QLatin1String("\" \"")) + '"').toUtf8();
}

inline QByteArray listed(const QList<Tallimo::UnitId> &list)
{
    QByteArray result;
    for (Tallimo::UnitId item : list)
        result += (result.isEmpty() ? "" : " ") + QByteArray::number(int(item));
    return result;
}

inline QByteArray amountOf(double number, const Tallimo::Unit &unit)
{
    return QByteArray::number(number, 'g', 17) + ' ' + unit.symbol().toUtf8();
}

// Inside the checks: report at the caller's file and line, and answer false.
#define CATALOGUE_VERIFY(condition, message)                                                                           \
    do {                                                                                                               \
        if (!TestSupport::verify((condition), #condition, (message), file, line))                                      \
            return false;                                                                                              \
    } while (false)
#define CATALOGUE_COMPARE(actual, expected)                                                                            \
    do {                                                                                                               \
        if (!QTest::qCompare((actual), (expected), #actual, #expected, file, line))                                    \
            return false;                                                                                              \
    } while (false)

// `amount` of the unit, in the reference unit, is exactly `expected`.
inline bool checkSize(const char *file, int line, const Tallimo::Unit &unit, double amount, double expected)
{
    const double actual = unit.toDefault(amount);
    CATALOGUE_VERIFY(TestSupport::sameNumber(actual, expected),
                     amountOf(amount, unit) + " in the reference unit: " + TestSupport::mismatch(actual, expected));
    return true;
}

// ---------------------------------------------------------------------------
// The category: its texts, its units in registration order, its common units.

// The category has this identifier and these texts, and its name finds it.
inline bool checkHeader(const char *file, int line, Tallimo::CategoryId id, const QString &name,
                        const QString &description)
{
    const Tallimo::UnitCategory category = Tallimo::Converter().category(id);
    CATALOGUE_VERIFY(!category.isNull(), QByteArray("no such category"));
    CATALOGUE_COMPARE(category.id(), id);
    CATALOGUE_COMPARE(category.name(), name);
    CATALOGUE_COMPARE(category.description(), description);
    CATALOGUE_COMPARE(Tallimo::Converter().category(name).id(), id);
    return true;
}

// units() lists these symbols and identifiers, each unit of this category.
inline bool checkUnitOrder(const char *file, int line, const Tallimo::UnitCategory &category,
                           const QStringList &expectedSymbols, const QList<Tallimo::UnitId> &expectedIds)
{
    const QList<Tallimo::Unit> units = category.units();
    const QStringList actualSymbols = symbols(units);
    CATALOGUE_VERIFY(actualSymbols == expectedSymbols, listed(actualSymbols) + " != " + listed(expectedSymbols));
    const QList<Tallimo::UnitId> actualIds = ids(units);
    CATALOGUE_VERIFY(actualIds == expectedIds, listed(actualIds) + " != " + listed(expectedIds));
    for (const Tallimo::Unit &unit : units) {
        CATALOGUE_VERIFY(unit.categoryId() == category.id(), unit.symbol().toUtf8());
        CATALOGUE_VERIFY(unit.category() == category, unit.symbol().toUtf8());
    }
    return true;
}

// mostCommonUnits() lists these symbols; the default unit has this identifier
// and this size in the reference unit.
inline bool checkCommonUnits(const char *file, int line, const Tallimo::UnitCategory &category,
                             const QStringList &common, Tallimo::UnitId defaultUnit, double defaultSize = 1.0)
{
    const QStringList actual = symbols(category.mostCommonUnits());
    CATALOGUE_VERIFY(actual == common, listed(actual) + " != " + listed(common));
    CATALOGUE_COMPARE(category.defaultUnit().id(), defaultUnit);
    return checkSize(file, line, category.defaultUnit(), 1.0, defaultSize);
}

// All three of the above.
inline bool checkCategory(const char *file, int line, Tallimo::CategoryId id, const QString &name,
                          const QString &description, const QStringList &units, const QList<Tallimo::UnitId> &unitIds,
                          const QStringList &common, Tallimo::UnitId defaultUnit)
{
    const Tallimo::UnitCategory category = Tallimo::Converter().category(id);
    return checkHeader(file, line, id, name, description) && checkUnitOrder(file, line, category, units, unitIds)
        && checkCommonUnits(file, line, category, common, defaultUnit);
}

// The columns of the arguments of checkCategory(), for a category whose
// description is its name.
inline void categoryColumns()
{
    QTest::addColumn<Tallimo::CategoryId>("category");
    QTest::addColumn<QString>("name");               // and the description
    QTest::addColumn<QStringList>("units");          // symbols, in registration order
    QTest::addColumn<QList<Tallimo::UnitId>>("ids"); // in registration order
    QTest::addColumn<QStringList>("common");         // symbols, in order
    QTest::addColumn<Tallimo::UnitId>("defaultUnit");
}

// ---------------------------------------------------------------------------
// Lookup by name.

// The columns of a lookup: a name and the unit it finds.
inline void lookupColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Tallimo::UnitId>("id"); // InvalidUnit where the name finds nothing
}

// The category answers the unit `id` for the name, and says whether it has one.
inline bool checkFoundIn(const char *file, int line, const Tallimo::UnitCategory &category, const QString &name,
                         Tallimo::UnitId id)
{
    CATALOGUE_VERIFY(!category.isNull(), QByteArray("no such category"));
    CATALOGUE_COMPARE(category.unit(name).id(), id);
    CATALOGUE_COMPARE(category.hasUnit(name), id != Tallimo::InvalidUnit);
    return true;
}

// The converter's scan over all categories answers the unit `id` for the
// name, and the category of that unit; nothing where `id` is InvalidUnit.
inline bool checkConverterAnswers(const char *file, int line, const QString &name, Tallimo::UnitId id)
{
    const Tallimo::Converter converter;
    CATALOGUE_COMPARE(converter.unit(name).id(), id);
    const Tallimo::UnitCategory expected =
        id == Tallimo::InvalidUnit ? Tallimo::UnitCategory() : converter.unit(id).category();
    CATALOGUE_COMPARE(converter.categoryForUnit(name).id(), expected.id());
    return true;
}

// Whether the converter's scan over all categories must answer the same unit.
enum class ConverterLookup {
    NotChecked, // an earlier category may hold the name
    WhenFound,  // where the category finds the name, no earlier category holds it
    Always,     // no earlier category holds the name, and no later one a name the category lacks
};

inline bool checkLookup(const char *file, int line, const Tallimo::UnitCategory &category, const QString &name,
                        Tallimo::UnitId id, ConverterLookup converter = ConverterLookup::NotChecked)
{
    if (!checkFoundIn(file, line, category, name, id))
        return false;
    if (converter == ConverterLookup::Always || (converter == ConverterLookup::WhenFound && id != Tallimo::InvalidUnit))
        return checkConverterAnswers(file, line, name, id);
    return true;
}

// ---------------------------------------------------------------------------
// Conversion.

// The result is valid, in the target unit, and exactly the expected number.
inline bool checkConverted(const char *file, int line, const Tallimo::Value &source, const Tallimo::Value &result,
                           const Tallimo::Unit &target, double expected)
{
    const QByteArray what = amountOf(source.number(), source.unit()) + " in " + target.symbol().toUtf8();
    CATALOGUE_VERIFY(!source.unit().isNull(), what + ": no such source unit");
    CATALOGUE_VERIFY(!target.isNull(), what + ": no such target unit");
    CATALOGUE_VERIFY(result.isValid(), what + ": no valid result");
    CATALOGUE_VERIFY(result.unit() == target, what + ": the result is in " + result.unit().symbol().toUtf8());
    CATALOGUE_VERIFY(TestSupport::sameNumber(result.number(), expected),
                     what + ": " + TestSupport::mismatch(result.number(), expected));
    return true;
}

// The source value converted by the converter to the unit named `to` of its
// own category, or to the default unit where `to` is empty.
inline bool checkConvertedByName(const char *file, int line, const Tallimo::Value &source, const QString &to,
                                 double expected)
{
    CATALOGUE_VERIFY(!source.unit().isNull(), QByteArray("no such source unit"));
    const Tallimo::UnitCategory category = source.unit().category();
    const Tallimo::Unit target = to.isEmpty() ? category.defaultUnit() : category.unit(to);
    return checkConverted(file, line, source, Tallimo::Converter().convert(source, to), target, expected);
}

// The columns of a conversion between units named in one category.
inline void conversionColumns()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("from"); // a name in the category
    QTest::addColumn<QString>("to");   // a name in the category; empty for the default unit
    QTest::addColumn<double>("expected");
}

// `number` of the unit named `from` in the category, converted by name.
inline bool checkConversion(const char *file, int line, const Tallimo::UnitCategory &category, double number,
                            const QString &from, const QString &to, double expected)
{
    CATALOGUE_VERIFY(category.hasUnit(from), from.toUtf8());
    return checkConvertedByName(file, line, Tallimo::Value(number, category.unit(from)), to, expected);
}

// ---------------------------------------------------------------------------
// Rendering amounts.

// The value renders as `text` with the unit's name and as `symbolText` with its
// symbol; the default field width, format and fill character.
inline bool checkRenders(const char *file, int line, const Tallimo::Value &value, const QString &text,
                         const QString &symbolText, int precision = -1)
{
    CATALOGUE_VERIFY(value.unit().isValid(), text.toUtf8());
    CATALOGUE_COMPARE(value.toString(0, 'g', precision), text);
    CATALOGUE_COMPARE(value.toSymbolString(0, 'g', precision), symbolText);
    return true;
}

// The columns of a rendering of a unit named in the category.
inline void renderingColumns()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("unit"); // a name in the category
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
}

// ---------------------------------------------------------------------------
// One unit's texts and size.

// The category answers with the unit under exactly the listed names (';'
// between them; a name listed twice counts once), each of them once.
inline bool checkNames(const char *file, int line, const Tallimo::UnitCategory &category, const Tallimo::Unit &unit,
                       const QString &names)
{
    QStringList expected = names.split(QLatin1Char(';'));
    for (const QString &name : expected) {
        CATALOGUE_VERIFY(category.unit(name) == unit,
                         (QLatin1Char('"') + name + QLatin1String("\" does not find ") + unit.symbol()).toUtf8());
    }
    expected.removeDuplicates();
    expected.sort();
    QStringList actual;
    for (const QString &name : category.allUnits()) {
        if (category.unit(name) == unit)
            actual.append(name);
    }
    actual.sort();
    CATALOGUE_VERIFY(actual == expected,
                     (QLatin1String("names ") + actual.join(QLatin1Char(';')) + QLatin1String(" != ")
                      + expected.join(QLatin1Char(';')))
                         .toUtf8());
    return true;
}

// The unit exists and has this symbol, description and these names.
inline bool checkUnitTexts(const char *file, int line, const Tallimo::UnitCategory &category, const Tallimo::Unit &unit,
                           const QString &symbol, const QString &description, const QString &names)
{
    CATALOGUE_VERIFY(!unit.isNull(), QByteArray("the category holds no such unit"));
    CATALOGUE_COMPARE(unit.symbol(), symbol);
    CATALOGUE_COMPARE(unit.description(), description);
    return checkNames(file, line, category, unit, names);
}

// 1 and 2 of the unit through the integer template, 1.5 through the real one;
// the symbol form is the number, a space and the symbol.
inline bool checkAmounts(const char *file, int line, const Tallimo::Unit &unit, const QString &one, const QString &two,
                         const QString &fraction)
{
    return checkRenders(file, line, Tallimo::Value(1.0, unit), one, QLatin1String("1 ") + unit.symbol())
        && checkRenders(file, line, Tallimo::Value(2.0, unit), two, QLatin1String("2 ") + unit.symbol())
        && checkRenders(file, line, Tallimo::Value(1.5, unit), fraction, QLatin1String("1.5 ") + unit.symbol());
}

// The columns of checkUnit(): a unit by identifier, its symbol, description,
// size and names.
inline void unitColumns()
{
    QTest::addColumn<Tallimo::UnitId>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("multiplier"); // one unit in the reference unit
    QTest::addColumn<QString>("names");
}

// The category's unit `id`: its texts, its names and the size of one of it.
inline bool checkUnit(const char *file, int line, const Tallimo::UnitCategory &category, Tallimo::UnitId id,
                      const QString &symbol, const QString &description, double multiplier, const QString &names)
{
    const Tallimo::Unit unit = category.unit(id);
    return checkUnitTexts(file, line, category, unit, symbol, description, names)
        && checkSize(file, line, unit, 1.0, multiplier);
}

#undef CATALOGUE_VERIFY
#undef CATALOGUE_COMPARE

} // namespace CatalogueChecks

#define CATALOGUE_CHECK(check, ...)                                                                                    \
    do {                                                                                                               \
        if (!CatalogueChecks::check(__FILE__, __LINE__, __VA_ARGS__))                                                  \
            return;                                                                                                    \
    } while (false)

#define CHECK_SIZE(...) CATALOGUE_CHECK(checkSize, __VA_ARGS__)
#define CHECK_HEADER(...) CATALOGUE_CHECK(checkHeader, __VA_ARGS__)
#define CHECK_UNIT_ORDER(...) CATALOGUE_CHECK(checkUnitOrder, __VA_ARGS__)
#define CHECK_COMMON_UNITS(...) CATALOGUE_CHECK(checkCommonUnits, __VA_ARGS__)
#define CHECK_CATEGORY(...) CATALOGUE_CHECK(checkCategory, __VA_ARGS__)
#define CHECK_FOUND_IN(...) CATALOGUE_CHECK(checkFoundIn, __VA_ARGS__)
#define CHECK_CONVERTER_ANSWERS(...) CATALOGUE_CHECK(checkConverterAnswers, __VA_ARGS__)
#define CHECK_LOOKUP(...) CATALOGUE_CHECK(checkLookup, __VA_ARGS__)
#define CHECK_CONVERTED(...) CATALOGUE_CHECK(checkConverted, __VA_ARGS__)
#define CHECK_CONVERTED_BY_NAME(...) CATALOGUE_CHECK(checkConvertedByName, __VA_ARGS__)
#define CHECK_CONVERSION(...) CATALOGUE_CHECK(checkConversion, __VA_ARGS__)
#define CHECK_RENDERS(...) CATALOGUE_CHECK(checkRenders, __VA_ARGS__)
#define CHECK_UNIT_TEXTS(...) CATALOGUE_CHECK(checkUnitTexts, __VA_ARGS__)
#define CHECK_AMOUNTS(...) CATALOGUE_CHECK(checkAmounts, __VA_ARGS__)
#define CHECK_UNIT(...) CATALOGUE_CHECK(checkUnit, __VA_ARGS__)

#endif
