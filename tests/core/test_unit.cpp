/*
 * Pins down how a single Unit behaves on its own: conversion to and from the default unit,
 * rendering with words or with the symbol, comparison, and how long its data lives. The tests
 * build their units by hand through the fixture, so no catalogue is needed. Table-driven tests
 * take their rows from the matching _data slot and compare exact text or exact doubles. The later
 * tests follow the data that copies of a unit share, through a changed multiplier, a category back
 * pointer, and a Value that outlives the other handles.
 */
#include "support/fixture_p.h"

#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QTest>

#include <cmath>
#include <limits>

using namespace Tallimo;
using Fixture::makeUnit;

// Qt Test runs the private slots in the order they are declared. For a slot with a partner ending
// in _data, it calls the partner first and then runs the slot once for each row.
class TestUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullUnit();
    void validity();
    void linearConversion_data();
    void linearConversion();
    void toString_data();
    void toString();
    void toSymbolString_data();
    void toSymbolString();
    void extremeFormattingArguments_data();
    void extremeFormattingArguments();
    void equality();
    void multiplierIsShared();
    void categoryBackPointer();
    void valueHoldsAUnitOutsideTheCatalogue();
};

// Only the multiplier and the symbol can vary; id, descriptions and synonyms stay the same. Two
// units made here therefore differ in nothing else, which the validity and equality tests rely on.
static Unit kilometer(qreal multiplier = 1000.0, const char *symbol = "km")
{
    return makeUnit(LengthCategory, Kilometer, multiplier, symbol, "kilometer", "kilometers",
                    QStringLiteral("kilometer;kilometers;km"));
}

void TestUnit::nullUnit()
{
    const Unit unit;
    QVERIFY(unit.isNull());
    QVERIFY(!unit.isValid());
    QCOMPARE(unit.id(), InvalidUnit);
    QCOMPARE(unit.categoryId(), InvalidCategory);
    QVERIFY(unit.symbol().isEmpty());
    QVERIFY(unit.description().isEmpty());
    // A null unit gives 0.0 both ways instead of passing the 5 through, and the two renderings
    // below give empty text.
    QVERIFY(unit.toDefault(5) == 0.0);
    QVERIFY(unit.fromDefault(5) == 0.0);
    QVERIFY(unit.toString(5).isEmpty());
    QVERIFY(unit.toSymbolString(5).isEmpty());
    QVERIFY(unit.category().isNull());
}

void TestUnit::validity()
{
    QVERIFY(kilometer().isValid());
    QVERIFY(!kilometer().isNull());
    // Without a symbol a unit is not valid, but it still converts and renders.
    const Unit unnamed = kilometer(1000.0, "");
    QVERIFY(!unnamed.isNull());
    QVERIFY(!unnamed.isValid());
    // The missing symbol affects neither the multiplier nor the wording: 2 * 1000.0 is 2000.0.
    QVERIFY(unnamed.toDefault(2) == 2000.0);
    QCOMPARE(unnamed.toString(2), QStringLiteral("2 kilometers"));
}

void TestUnit::linearConversion_data()
{
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("toDefault");
    QTest::addColumn<double>("fromDefault");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("thousand") << 1000.0 << 2.0 << 2000.0 << 0.002;
    // The expected inverse is written as a division of doubles, not as a rounded decimal, because
    // the test compares with == and has no tolerance.
    QTest::newRow("fraction") << 0.3048 << 1.0 << 0.3048 << 1 / 0.3048;
    // With a multiplier of zero the way back has no finite answer: one unit of the default divided
    // by 0.0 is infinity.
    QTest::newRow("zero multiplier") << 0.0 << 1.0 << 0.0 << inf;
}

void TestUnit::linearConversion()
{
    QFETCH(double, multiplier);
    QFETCH(double, value);
    QFETCH(double, toDefault);
    QFETCH(double, fromDefault);
    const Unit unit = kilometer(multiplier);
    QVERIFY(unit.toDefault(value) == toDefault);
    QVERIFY(unit.fromDefault(value) == fromDefault);
    // The round trip 2.0 to 2000.0 to 2.0 must be exact. A zero multiplier is excused, since every
    // finite number becomes 0.0 on the way out and the 2.0 cannot be recovered.
    QVERIFY(unit.fromDefault(unit.toDefault(2.0)) == 2.0 || multiplier == 0.0);
}

void TestUnit::toString_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    // The singular appears only when the value is whole, fits an int and has a precision of 0 or
    // less. The other values take the template for reals, which has a single, plural wording.
    QTest::newRow("one is singular") << 1.0 << -1 << "1 kilometer";
    QTest::newRow("precision 0 is whole") << 1.0 << 0 << "1 kilometer";
    QTest::newRow("two is plural") << 2.0 << -1 << "2 kilometers";
    QTest::newRow("zero is plural") << 0.0 << -1 << "0 kilometers";
    QTest::newRow("minus one") << -1.0 << -1 << "-1 kilometer";
    QTest::newRow("fraction uses real template") << 1.5 << -1 << "1.5 kilometers";
    // Format 'g' drops trailing zeros, so 3.0 at precision 2 still prints "3". The next row, "1
    // kilometers", is the one whose text shows that the real template was chosen.
    QTest::newRow("precision above 0 uses real template") << 3.0 << 2 << "3 kilometers";
    QTest::newRow("one with precision") << 1.0 << 2 << "1 kilometers";
    // The largest and smallest int are the last values that count as whole. One step further,
    // 2147483648 is rendered as a real with six significant digits.
    QTest::newRow("int max is whole") << 2147483647.0 << -1 << "2147483647 kilometers";
    QTest::newRow("int min is whole") << -2147483648.0 << -1 << "-2147483648 kilometers";
    // Near a whole number is not whole: the test is exact.
    QTest::newRow("just above zero") << 1e-10 << -1 << "1e-10 kilometers";
    QTest::newRow("just below zero") << -5e-10 << -1 << "-5e-10 kilometers";
    // Six significant digits print this value as "1", yet the plural stays, because the choice of
    // template looks at the value and not at the printed text.
    QTest::newRow("just above one") << 1.0000000001 << -1 << "1 kilometers";
    QTest::newRow("beyond int is real") << 2147483648.0 << -1 << "2.14748e+09 kilometers";
    QTest::newRow("far beyond int") << 1e300 << -1 << "1e+300 kilometers";
    // Neither NaN nor infinity has an int equivalent, and in C++ converting either of them to int
    // is undefined, so both have to end up with the real template.
    QTest::newRow("nan") << qQNaN() << -1 << "nan kilometers";
    QTest::newRow("infinity") << qInf() << -1 << "inf kilometers";
}

void TestUnit::toString()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, expected);
    QCOMPARE(kilometer().toString(value, 0, 'g', precision), expected);
}

void TestUnit::toSymbolString_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fraction") << 12.5 << 0 << 'g' << -1 << "12.5 km";
    QTest::newRow("whole through the double") << 5.0 << 0 << 'g' << -1 << "5 km";
    // Here the whole number 5.0 keeps its two places: the symbol form formats the double as asked
    // and has no separate path for whole numbers.
    QTest::newRow("fixed") << 5.0 << 0 << 'f' << 2 << "5.00 km";
    // The width covers the number alone, not the symbol: three spaces and "5" make four
    // characters, and " km" follows. A negative width puts the padding after the number.
    QTest::newRow("field width") << 5.0 << 4 << 'g' << -1 << "   5 km";
    QTest::newRow("left aligned") << 5.0 << -4 << 'g' << -1 << "5    km";
    QTest::newRow("exponent") << 1234.5 << 0 << 'e' << 1 << "1.2e+03 km";
}

void TestUnit::toSymbolString()
{
    QFETCH(double, value);
    QFETCH(int, fieldWidth);
    QFETCH(char, format);
    QFETCH(int, precision);
    QFETCH(QString, expected);
    QCOMPARE(kilometer().toSymbolString(value, fieldWidth, format, precision), expected);
}

// Field widths and precisions past their limits render as at the limits:
// 1024 characters either way, 1074 places.
void TestUnit::extremeFormattingArguments_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");

    const int intMax = std::numeric_limits<int>::max();
    const int intMin = std::numeric_limits<int>::min();
    // 1021 spaces and the three characters of "5.5" make exactly 1024, the width limit.
    const QString fill(1024 - 3, QLatin1Char(' ')); // beside "5.5"
    const QString right = fill + QLatin1String("5.5");
    const QString left = QLatin1String("5.5") + fill;
    QTest::newRow("width INT_MAX") << 5.5 << intMax << 'g' << -1 << right + " kilometers" << right + " km";
    // 1025 is the first width past the limit and 1024 the last one within it; both must give the
    // same text.
    QTest::newRow("width past the limit") << 5.5 << 1025 << 'g' << -1 << right + " kilometers" << right + " km";
    QTest::newRow("width at the limit") << 5.5 << 1024 << 'g' << -1 << right + " kilometers" << right + " km";
    // INT_MIN has no positive counterpart in an int, so negating it would overflow. That is why it
    // has a row besides -INT_MAX.
    QTest::newRow("width INT_MIN") << 5.5 << intMin << 'g' << -1 << left + " kilometers" << left + " km";
    QTest::newRow("width -INT_MAX") << 5.5 << -intMax << 'g' << -1 << left + " kilometers" << left + " km";
    // The two forms part here. The worded form of a whole amount ignores the width, while the
    // symbol form pads "5" with 1023 spaces to 1024 characters.
    QTest::newRow("whole amount, width INT_MAX")
        << 5.0 << intMax << 'g' << -1 << "5 kilometers" << QString(1023, QLatin1Char(' ')) + "5 km";

    // 5.5 already has one decimal place, so 1073 zeros bring it to the limit of 1074.
    const QString places = QLatin1String("5.5") + QString(1073, QLatin1Char('0'));
    QTest::newRow("precision INT_MAX") << 5.5 << 0 << 'f' << intMax << places + " kilometers" << places + " km";
    QTest::newRow("precision past the limit") << 5.5 << 0 << 'f' << 1075 << places + " kilometers" << places + " km";
    QTest::newRow("precision INT_MAX, exponent")
        << 5.5 << 0 << 'e' << intMax << places + "e+00 kilometers" << places + "e+00 km";
    // This is the exact decimal expansion of the double nearest 0.1. It ends after 55 significant
    // digits, and 'g' adds no zeros behind it, so the limit on precision does not show.
    const QString tenth = QStringLiteral("0.1000000000000000055511151231257827021181583404541015625");
    QTest::newRow("precision INT_MAX, significant digits")
        << 0.1 << 0 << 'g' << intMax << tenth + " kilometers" << tenth + " km";
    // A precision above 0 sends even a whole amount to the real template, so 5.0 shows all 1074
    // zeros in both forms.
    const QString wholePlaces = QLatin1String("5.") + QString(1074, QLatin1Char('0'));
    QTest::newRow("whole amount, precision INT_MAX")
        << 5.0 << 0 << 'f' << intMax << wholePlaces + " kilometers" << wholePlaces + " km";
    // A negative precision, however large, means the default, which is six places for 'f'.
    QTest::newRow("precision INT_MIN") << 5.5 << 0 << 'f' << intMin << "5.500000 kilometers" << "5.500000 km";
    QTest::newRow("both extreme") << 5.5 << intMin << 'f' << intMax << places + " kilometers" << places + " km";
}

void TestUnit::extremeFormattingArguments()
{
    QFETCH(double, value);
    QFETCH(int, fieldWidth);
    QFETCH(char, format);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    QCOMPARE(kilometer().toString(value, fieldWidth, format, precision), text);
    QCOMPARE(kilometer().toSymbolString(value, fieldWidth, format, precision), symbolText);
}

void TestUnit::equality()
{
    const Unit a = kilometer();
    const Unit copy = a;
    QVERIFY(copy == a);
    QVERIFY(!(copy != a));
    QVERIFY(kilometer(1000.0) == kilometer(5.0)); // same id and symbol, another multiplier
    QVERIFY(kilometer(1000.0, "km") != kilometer(1000.0, "KM"));
    // The symbol is the same "km" but the id is another, so the units differ. Equality needs both
    // to match.
    QVERIFY(a != makeUnit(LengthCategory, Meter, 1.0, "km", "meter", "meters", QStringLiteral("m")));
    QVERIFY(a != Unit());
    QVERIFY(Unit() != a);
    QVERIFY(Unit() == Unit());
}

void TestUnit::multiplierIsShared()
{
    const Unit a = kilometer();
    Unit b;
    b = a;
    // Assignment shares the data instead of cloning it, so a multiplier set through b is also seen
    // through a. Code that holds a copy of a unit must expect its rate to change.
    Internal::Access::setMultiplier(b, 2.0);
    QVERIFY(a.toDefault(1) == 2.0);
    QVERIFY(b.toDefault(1) == 2.0);
    Internal::Access::setMultiplier(Unit(), 3.0); // no effect on a null unit
}

void TestUnit::categoryBackPointer()
{
    const Unit unit = kilometer();
    // Making a unit with a category id does not attach it to a category; the back pointer is set
    // by registration, even through a const handle.
    QVERIFY(unit.category().isNull());
    UnitCategory first = Fixture::makeCategory(LengthCategory, "First");
    UnitCategory second = Fixture::makeCategory(AreaCategory, "Second");
    first.addUnit(unit);
    QCOMPARE(unit.category().name(), QStringLiteral("First"));
    second.addUnit(unit); // registered again: points to the last category
    QCOMPARE(unit.category().name(), QStringLiteral("Second"));
    QCOMPARE(unit.category(), second);
}

// A value holds a unit of the catalogue without a reference (the catalogue
// outlives it); any other unit it must keep alive itself, through copies,
// the copy that rounding makes, and after every other handle has gone. Under
// AddressSanitizer a value that did not would read freed memory here.
void TestUnit::valueHoldsAUnitOutsideTheCatalogue()
{
    // Both values are declared outside the block so that they outlive the category and the unit
    // made inside it.
    Value value;
    Value copy;
    {
        UnitCategory category = Fixture::makeCategory(LengthCategory, "Own");
        const Unit unit = kilometer();
        category.addUnit(unit);
        value = Value(2.25, unit);
        copy = value;
    }
    copy.round(1); // the copy takes data of its own, with its own reference
    // Rounding 2.25 to one place gives 2.3 in the copy, while the original keeps 2.25: the two no
    // longer share a number.
    QCOMPARE(value.toSymbolString(), QStringLiteral("2.25 km"));
    QCOMPARE(copy.toSymbolString(), QStringLiteral("2.3 km"));
    QCOMPARE(value.unit().symbol(), QStringLiteral("km"));
    QVERIFY(value.unit().toDefault(1) == 1000.0);
    // This drops the original's hold on the unit, so the description below is read through the
    // copy's reference alone.
    value = Value();
    QCOMPARE(copy.unit().description(), QStringLiteral("kilometers"));
}

// Creates a QCoreApplication without a GUI. The moc output is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestUnit)
#include "test_unit.moc"
