#ifndef TALLIMO_TESTS_CATALOGUE_CHECKS_H
#define TALLIMO_TESTS_CATALOGUE_CHECKS_H

// Checks that the category tests share.
//
// Each xxxColumns() adds the columns that the matching checkXxx() fetches: a
// test's _data() calls it and then adds its own rows, and the test function
// calls checkXxx() for the current row. Where a test spans several
// categories, categoryColumn() goes first and rowCategory() names the row's
// category.
//
// Every check does nothing once the current test function has failed, so a
// test function may call several in a row and reports the first failure only.

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QByteArray>
#include <QList>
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

// The identifiers first to last.
inline QList<int> idRange(int first, int last)
{
    QList<int> result;
    for (int id = first; id <= last; ++id)
        result.append(id);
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

// The same double, or both NaN; the sign of zeros and infinities counts.
inline bool sameNumber(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

inline QByteArray mismatch(double actual, double expected)
{
    return QByteArray::number(actual, 'g', 17) + " != " + QByteArray::number(expected, 'g', 17);
}

// A list as text, for failure messages.
inline QByteArray listed(const QStringList &list)
{
    return ('"' + list.join(QLatin1String("\" \"")) + '"').toUtf8();
}

inline QByteArray listed(const QList<int> &list)
{
    QByteArray result;
    for (int item : list)
        result += (result.isEmpty() ? "" : " ") + QByteArray::number(item);
    return result;
}

inline QByteArray amountOf(double number, const Tallimo::Unit &unit)
{
    return QByteArray::number(number, 'g', 17) + ' ' + unit.symbol().toUtf8();
}

// The column of a row's CategoryId, for tests that span several categories.
inline void categoryColumn()
{
    QTest::addColumn<int>("category");
}

inline Tallimo::UnitCategory rowCategory()
{
    QFETCH(int, category);
    return Tallimo::Converter().category(Tallimo::CategoryId(category));
}

// The category of the unit that the row's "id" column names, wherever it is.
inline Tallimo::UnitCategory rowUnitCategory()
{
    QFETCH(int, id);
    return Tallimo::Converter().unit(Tallimo::UnitId(id)).category();
}

// `amount` of the unit, in the reference unit, is exactly `expected`.
inline void checkSize(const Tallimo::Unit &unit, double amount, double expected)
{
    if (QTest::currentTestFailed())
        return;
    const double actual = unit.toDefault(amount);
    QVERIFY2(sameNumber(actual, expected), (amountOf(amount, unit) + " in the reference unit: "
                                            + mismatch(actual, expected)).constData());
}

// ---------------------------------------------------------------------------
// The category: its texts, its units in registration order, its common units.

// The category has this identifier and these texts, and its name finds it.
inline void checkHeader(Tallimo::CategoryId id, const QString &name, const QString &description)
{
    if (QTest::currentTestFailed())
        return;
    const Tallimo::UnitCategory category = Tallimo::Converter().category(id);
    QVERIFY(!category.isNull());
    QCOMPARE(int(category.id()), int(id));
    QCOMPARE(category.name(), name);
    QCOMPARE(category.description(), description);
    QCOMPARE(int(Tallimo::Converter().category(name).id()), int(id));
}

// units() lists these symbols and identifiers, each unit of this category.
inline void checkUnitOrder(const Tallimo::UnitCategory &category, const QStringList &expectedSymbols,
                           const QList<int> &expectedIds)
{
    if (QTest::currentTestFailed())
        return;
    const QList<Tallimo::Unit> units = category.units();
    const QStringList actualSymbols = symbols(units);
    QVERIFY2(actualSymbols == expectedSymbols, (listed(actualSymbols) + " != " + listed(expectedSymbols)).constData());
    const QList<int> actualIds = ids(units);
    QVERIFY2(actualIds == expectedIds, (listed(actualIds) + " != " + listed(expectedIds)).constData());
    for (const Tallimo::Unit &unit : units) {
        QVERIFY2(unit.categoryId() == category.id(), unit.symbol().toUtf8().constData());
        QVERIFY2(unit.category() == category, unit.symbol().toUtf8().constData());
    }
}

// mostCommonUnits() lists these symbols; the default unit has this identifier
// and this size in the reference unit.
inline void checkCommonUnits(const Tallimo::UnitCategory &category, const QStringList &common,
                             Tallimo::UnitId defaultUnit, double defaultSize = 1.0)
{
    if (QTest::currentTestFailed())
        return;
    const QStringList actual = symbols(category.mostCommonUnits());
    QVERIFY2(actual == common, (listed(actual) + " != " + listed(common)).constData());
    QCOMPARE(int(category.defaultUnit().id()), int(defaultUnit));
    checkSize(category.defaultUnit(), 1.0, defaultSize);
}

inline void checkCategory(Tallimo::CategoryId id, const QString &name, const QString &description,
                          const QStringList &units, const QList<int> &unitIds, const QStringList &common,
                          Tallimo::UnitId defaultUnit)
{
    checkHeader(id, name, description);
    const Tallimo::UnitCategory category = Tallimo::Converter().category(id);
    checkUnitOrder(category, units, unitIds);
    checkCommonUnits(category, common, defaultUnit);
}

// A category whose description is its name, by the row.
inline void categoryColumns()
{
    categoryColumn();
    QTest::addColumn<QString>("name");       // and the description
    QTest::addColumn<QStringList>("units");  // symbols, in registration order
    QTest::addColumn<QList<int>>("ids");     // in registration order
    QTest::addColumn<QStringList>("common"); // symbols, in order
    QTest::addColumn<int>("defaultUnit");
}

inline void checkCategory()
{
    QFETCH(int, category);
    QFETCH(QString, name);
    QFETCH(QStringList, units);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, common);
    QFETCH(int, defaultUnit);
    checkCategory(Tallimo::CategoryId(category), name, name, units, ids, common, Tallimo::UnitId(defaultUnit));
}

// ---------------------------------------------------------------------------
// Lookup by name.

inline void lookupColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id"); // InvalidUnit where the name finds nothing
}

// The category answers the unit `id` for the name, and says whether it has one.
inline void checkFoundIn(const Tallimo::UnitCategory &category, const QString &name, int id)
{
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!category.isNull());
    QCOMPARE(int(category.unit(name).id()), id);
    QCOMPARE(category.hasUnit(name), id != Tallimo::InvalidUnit);
}

// The converter's scan over all categories answers the unit `id` for the
// name, and the category of that unit; nothing where `id` is InvalidUnit.
inline void checkConverterAnswers(const QString &name, int id)
{
    if (QTest::currentTestFailed())
        return;
    const Tallimo::Converter converter;
    QCOMPARE(int(converter.unit(name).id()), id);
    const Tallimo::UnitCategory expected =
        id == Tallimo::InvalidUnit ? Tallimo::UnitCategory() : converter.unit(Tallimo::UnitId(id)).category();
    QCOMPARE(int(converter.categoryForUnit(name).id()), int(expected.id()));
}

// Whether the converter's scan over all categories must answer the same unit.
enum class ConverterLookup {
    NotChecked, // an earlier category may hold the name
    WhenFound,  // where the category finds the name, no earlier category holds it
    Always,     // no earlier category holds the name, and no later one a name the category lacks
};

inline void checkLookup(const Tallimo::UnitCategory &category,
                        ConverterLookup converter = ConverterLookup::NotChecked)
{
    QFETCH(QString, name);
    QFETCH(int, id);
    checkFoundIn(category, name, id);
    if (converter == ConverterLookup::Always || (converter == ConverterLookup::WhenFound && id != Tallimo::InvalidUnit))
        checkConverterAnswers(name, id);
}

// The same, with the unit that the converter answers given by the row.
inline void lookupAnywhereColumns()
{
    lookupColumns();
    QTest::addColumn<int>("anywhere"); // across all categories
}

inline void checkLookupAnywhere(const Tallimo::UnitCategory &category)
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(int, anywhere);
    checkFoundIn(category, name, id);
    checkConverterAnswers(name, anywhere);
}

// The converter alone, with the lookupColumns().
inline void checkConverterLookup()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    checkConverterAnswers(name, id);
}

// ---------------------------------------------------------------------------
// Conversion.

// The result is valid, in the target unit, and exactly the expected number.
inline void checkConverted(const Tallimo::Value &source, const Tallimo::Value &result, const Tallimo::Unit &target,
                           double expected)
{
    if (QTest::currentTestFailed())
        return;
    const QByteArray what = amountOf(source.number(), source.unit()) + " in " + target.symbol().toUtf8();
    QVERIFY2(!target.isNull(), (what + ": no such target unit").constData());
    QVERIFY2(result.isValid(), (what + ": no valid result").constData());
    QVERIFY2(result.unit() == target, (what + ": the result is in " + result.unit().symbol().toUtf8()).constData());
    QVERIFY2(sameNumber(result.number(), expected), (what + ": " + mismatch(result.number(), expected)).constData());
}

// The source value converted by the converter to the unit named `to` of its
// own category, or to the default unit where `to` is empty.
inline void checkConvertedByName(const Tallimo::Value &source, const QString &to, double expected)
{
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!source.unit().isNull(), "no such source unit");
    const Tallimo::UnitCategory category = source.unit().category();
    const Tallimo::Unit target = to.isEmpty() ? category.defaultUnit() : category.unit(to);
    checkConverted(source, Tallimo::Converter().convert(source, to), target, expected);
}

inline void conversionColumns()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("from"); // a name in the category
    QTest::addColumn<QString>("to");   // a name in the category; empty for the default unit
    QTest::addColumn<double>("expected");
}

inline void checkConversion(const Tallimo::UnitCategory &category)
{
    if (QTest::currentTestFailed())
        return;
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    QVERIFY2(category.hasUnit(from), qPrintable(from));
    checkConvertedByName(Tallimo::Value(number, category.unit(from)), to, expected);
}

// From a unit given by identifier, to a unit named in its category.
inline void conversionFromIdColumns()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("to"); // empty for the default unit
    QTest::addColumn<double>("expected");
}

inline void checkConversionFromId()
{
    QFETCH(double, number);
    QFETCH(int, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    checkConvertedByName(Tallimo::Value(number, Tallimo::UnitId(from)), to, expected);
}

// Between two units given by identifier.
inline void conversionByIdColumns()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
}

inline void checkConversionById()
{
    if (QTest::currentTestFailed())
        return;
    QFETCH(double, number);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    const Tallimo::Value source(number, Tallimo::UnitId(from));
    QVERIFY2(!source.unit().isNull(), "no such source unit");
    const Tallimo::Value result = Tallimo::Converter().convert(source, Tallimo::UnitId(to));
    checkConverted(source, result, Tallimo::Converter().unit(Tallimo::UnitId(to)), expected);
}

// ---------------------------------------------------------------------------
// Rendering amounts.

// The value renders as `text` with the unit's name and as `symbolText` with its
// symbol; the default field width, format and fill character.
inline void checkRenders(const Tallimo::Value &value, const QString &text, const QString &symbolText,
                         int precision = -1)
{
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(value.unit().isValid(), qPrintable(text));
    QCOMPARE(value.toString(0, 'g', precision), text);
    QCOMPARE(value.toSymbolString(0, 'g', precision), symbolText);
}

inline void renderingColumns()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("unit"); // a name in the category
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
}

inline void checkRendering(const Tallimo::UnitCategory &category, int precision = -1)
{
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    checkRenders(Tallimo::Value(number, category.unit(unit)), text, symbolText, precision);
}

// The unit given by identifier.
inline void renderingByIdColumns()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
}

inline void checkRenderingById()
{
    QFETCH(double, number);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    checkRenders(Tallimo::Value(number, Tallimo::UnitId(unit)), text, symbolText);
}

// ---------------------------------------------------------------------------
// One unit's texts and size.

// The category answers with the unit under exactly the listed names (';'
// between them; a name listed twice counts once), each of them once.
inline void checkNames(const Tallimo::UnitCategory &category, const Tallimo::Unit &unit, const QString &names)
{
    if (QTest::currentTestFailed())
        return;
    QStringList expected = names.split(QLatin1Char(';'));
    for (const QString &name : expected) {
        QVERIFY2(category.unit(name) == unit,
                 qPrintable(QLatin1Char('"') + name + QLatin1String("\" does not find ") + unit.symbol()));
    }
    expected.removeDuplicates();
    expected.sort();
    QStringList actual;
    for (const QString &name : category.allUnits()) {
        if (category.unit(name) == unit)
            actual.append(name);
    }
    actual.sort();
    QVERIFY2(actual == expected, qPrintable(QLatin1String("names ") + actual.join(QLatin1Char(';'))
                                            + QLatin1String(" != ") + expected.join(QLatin1Char(';'))));
}

// The unit exists and has this symbol, description and these names.
inline void checkUnitTextsOf(const Tallimo::UnitCategory &category, const Tallimo::Unit &unit,
                             const QString &symbol, const QString &description, const QString &names)
{
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!unit.isNull(), "the category holds no such unit");
    QCOMPARE(unit.symbol(), symbol);
    QCOMPARE(unit.description(), description);
    checkNames(category, unit, names);
}

// 1 and 2 of the unit through the integer template, 1.5 through the real one;
// the symbol form is the number, a space and the symbol.
inline void checkAmounts(const Tallimo::Unit &unit, const QString &one, const QString &two, const QString &fraction)
{
    checkRenders(Tallimo::Value(1.0, unit), one, QLatin1String("1 ") + unit.symbol());
    checkRenders(Tallimo::Value(2.0, unit), two, QLatin1String("2 ") + unit.symbol());
    checkRenders(Tallimo::Value(1.5, unit), fraction, QLatin1String("1.5 ") + unit.symbol());
}

// A unit of the category by identifier: symbol, description, size, names.
inline void unitColumns()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("multiplier"); // one unit in the reference unit
    QTest::addColumn<QString>("names");
}

inline void checkUnit(const Tallimo::UnitCategory &category)
{
    QFETCH(int, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    const Tallimo::Unit unit = category.unit(Tallimo::UnitId(id));
    checkUnitTextsOf(category, unit, symbol, description, names);
    checkSize(unit, 1.0, multiplier);
}

// A unit of the category by identifier: symbol, description, names, and the
// texts of 1, 2 and 1.5 of it.
inline void unitTextColumns()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("one");      // 1 with the integer template
    QTest::addColumn<QString>("two");      // 2 with the integer template
    QTest::addColumn<QString>("fraction"); // 1.5 with the real template
}

inline void checkUnitTexts(const Tallimo::UnitCategory &category)
{
    QFETCH(int, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, names);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, fraction);
    const Tallimo::Unit unit = category.unit(Tallimo::UnitId(id));
    checkUnitTextsOf(category, unit, symbol, description, names);
    if (!QTest::currentTestFailed())
        checkAmounts(unit, one, two, fraction);
}

// The same, and the size of an amount of the unit in the reference unit.
inline void unitTextAndSizeColumns()
{
    unitTextColumns();
    QTest::addColumn<double>("inDefault");
}

// `amount` gives the amount of the unit whose size the row holds; 1 without it.
inline void checkUnitTextsAndSize(const Tallimo::UnitCategory &category,
                                  double (*amount)(const Tallimo::Unit &) = nullptr)
{
    checkUnitTexts(category);
    QFETCH(int, id);
    QFETCH(double, inDefault);
    const Tallimo::Unit unit = category.unit(Tallimo::UnitId(id));
    checkSize(unit, amount ? amount(unit) : 1.0, inDefault);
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
