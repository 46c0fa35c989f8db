/*
 * Checks the length category: listing order, common units, name lookup, conversion, rendering and
 * the full set of names of selected units. The _data slots supply the rows for the slots of the
 * same name. Length is searched before other categories that share its names, so conversion() and
 * rendering() can build amounts from a bare unit name, and lookup() expects the same answer from
 * the category and from the whole catalogue. Converted amounts and factors are mostly compared bit
 * for bit with ==.
 */
#include <tallimo/converter.h>

#include <QTest>

using namespace Tallimo;

class TestLength : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitsInRegistrationOrder();
    void mostCommonUnits();
    void lookup_data();
    void lookup();
    void conversion_data();
    void conversion();
    void rendering_data();
    void rendering();
    void seriesMember_data();
    void seriesMember();
};

// Keeps the order of the given list, so comparing the result with a split string checks order,
// number and spelling of the symbols together.
static QStringList symbols(const QList<Unit> &units)
{
    QStringList result;
    for (const Unit &unit : units)
        result.append(unit.symbol());
    return result;
}

void TestLength::unitsInRegistrationOrder()
{
    const UnitCategory length = Converter().category(LengthCategory);
    QCOMPARE(length.name(), QStringLiteral("Length"));
    QCOMPARE(length.description(), QStringLiteral("Length"));
    const QStringList expected = QStringLiteral("Ym Zm Em Pm Tm Gm Mm km hm dam m dm cm mm \u00b5m nm \u00c5 pm fm am zm ym "
                                                "in thou ft yd mi nmi ly pc au")
                                     .split(QLatin1Char(' '));
    QCOMPARE(symbols(length.units()), expected);

    QList<int> ids;
    for (const Unit &unit : length.units())
        ids.append(unit.id());
    QCOMPARE(ids.mid(15, 3), (QList<int>{2015, 2030, 2016}));
    // Likewise thou, id 2029, sits at index 23 between in (2021) and ft (2022). Sorting the units
    // by id would break the expected order.
    QCOMPARE(ids.mid(22, 3), (QList<int>{2021, 2029, 2022}));
}

void TestLength::mostCommonUnits()
{
    const UnitCategory length = Converter().category(LengthCategory);
    // The subset keeps the relative order of units(), so km comes before the default unit m.
    QCOMPARE(symbols(length.mostCommonUnits()), QStringLiteral("km m cm mm in ft yd mi").split(QLatin1Char(' ')));
    QCOMPARE(length.defaultUnit().id(), Meter);
    // QCOMPARE on doubles accepts a relative difference of about 1e-12. seriesMember() tests the
    // same factor with == in its row for id 2010.
    QCOMPARE(length.defaultUnit().toDefault(1.0), 1.0);
}

void TestLength::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");

    QTest::newRow("symbol") << "km" << int(Kilometer);
    QTest::newRow("singular") << "kilometer" << int(Kilometer);
    QTest::newRow("plural") << "kilometers" << int(Kilometer);
    // A name must match as it stands: the lookup neither folds case nor trims blanks, so "KM",
    // "Km" and " km" all miss.
    QTest::newRow("upper case") << "KM" << int(InvalidUnit);
    QTest::newRow("mixed case") << "Km" << int(InvalidUnit);
    QTest::newRow("leading space") << " km" << int(InvalidUnit);
    QTest::newRow("micro sign") << "\u00b5m" << int(Micrometer);
    QTest::newRow("ascii micro") << "um" << int(Micrometer);
    QTest::newRow("greek mu") << "\u03bcm" << int(InvalidUnit);
    QTest::newRow("quotation mark") << "\"" << int(Inch);
    QTest::newRow("thou") << "thou" << int(Thou);
    QTest::newRow("mil") << "mil" << int(Thou);
    QTest::newRow("point") << "point" << int(Thou);
    QTest::newRow("Angstrom") << "Angstrom" << int(Angstrom);
    QTest::newRow("\u00c5ngstrom") << "\u00c5ngstrom" << int(Angstrom);
    QTest::newRow("Angstr\u00f6m") << "Angstr\u00f6m" << int(Angstrom);
    QTest::newRow("Angstroms") << "Angstroms" << int(Angstrom);
    QTest::newRow("\u00c5") << "\u00c5" << int(Angstrom);
    QTest::newRow("lightyear") << "lightyear" << int(LightYear);
    QTest::newRow("nm") << "nm" << int(Nanometer);
    // The phrase does resolve to Thou. It is also the plural text that rendering_data() expects
    // for 3 thou.
    QTest::newRow("description is no name by itself") << "thousandths of an inch" << int(Thou);
    QTest::newRow("unknown") << "furlong" << int(InvalidUnit);
}

void TestLength::lookup()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    const UnitCategory length = Converter().category(LengthCategory);
    QCOMPARE(int(length.unit(name).id()), id);
    QCOMPARE(length.hasUnit(name), id != InvalidUnit);
    // The whole catalogue must agree with the category, for misses too: no other category may
    // answer to "KM" or "furlong".
    QCOMPARE(int(Converter().unit(name).id()), id);
}

void TestLength::conversion_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");

    // A foot is 0.3048 m and an inch 0.0254 m. In doubles the quotient is one step above 12, and
    // the row expects that figure, so a conversion that rounds differently fails here.
    QTest::newRow("ft to in") << 1.0 << "ft" << "in" << 12.000000000000002;
    QTest::newRow("in to cm") << 1.0 << "in" << "cm" << 2.54;
    QTest::newRow("mi to km") << 1.0 << "mi" << "km" << 1.60934;
    QTest::newRow("Ym to ym") << 1.0 << "Ym" << "ym" << 1e48;
    QTest::newRow("thou to m") << 1.0 << "mil" << "m" << 2.54e-05;
    QTest::newRow("km to m") << 10.0 << "km" << "m" << 10000.0;
    QTest::newRow("to default") << 3.0 << "km" << "" << 3000.0;
}

void TestLength::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    const Value result = Converter().convert(Value(number, from), to);
    QVERIFY(result.isValid());
    // Exact comparison: the figures are the doubles the arithmetic must give.
    QVERIFY2(result.number() == expected,
             qPrintable(QString::number(result.number(), 'g', 17) + QLatin1String(" != ") +
                        QString::number(expected, 'g', 17)));
}

void TestLength::rendering_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");

    // The singular goes with an amount of one in either sign: 1 and -1 give "kilometer", while 0,
    // 1.5 and 2 give "kilometers".
    QTest::newRow("one") << 1.0 << "km" << "1 kilometer" << "1 km";
    QTest::newRow("two") << 2.0 << "km" << "2 kilometers" << "2 km";
    QTest::newRow("zero") << 0.0 << "km" << "0 kilometers" << "0 km";
    QTest::newRow("minus one") << -1.0 << "km" << "-1 kilometer" << "-1 km";
    QTest::newRow("fraction") << 1.5 << "km" << "1.5 kilometers" << "1.5 km";
    QTest::newRow("feet") << 1.0 << "ft" << "1 foot" << "1 ft";
    // The spelling used for the lookup does not carry over: "Angstrom" goes in, and the text comes
    // out with both special letters.
    QTest::newRow("ångström singular") << 1.0 << "Angstrom" << "1 \u00c5ngstr\u00f6m" << "1 \u00c5";
    QTest::newRow("ångström plural") << 2.5 << "Angstrom" << "2.5 \u00c5ngstr\u00f6ms" << "2.5 \u00c5";
    QTest::newRow("thou") << 3.0 << "thou" << "3 thousandths of an inch" << "3 thou";
}

void TestLength::rendering()
{
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    const Value value(number, unit);
    QCOMPARE(value.toString(), text);
    QCOMPARE(value.toSymbolString(), symbolText);
}

void TestLength::seriesMember_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<QString>("names");

    // The rows sample the prefix series from 2000 to 2020: both ends, the unprefixed unit at 2010,
    // deca with its two-letter prefix, and micro with its extra ASCII name. The ångström and the
    // light-year stand for units with irregular names.
    QTest::newRow("yotta") << 2000 << "Ym" << "yottameters" << 1e24 << "yottameter;yottameters;Ym";
    QTest::newRow("deca") << 2009 << "dam" << "decameters" << 1e1 << "decameter;decameters;dam";
    QTest::newRow("unprefixed") << 2010 << "m" << "meters" << 1.0 << "meter;meters;m";
    QTest::newRow("micro") << 2014 << "\u00b5m" << "micrometers" << 1e-6 << "micrometer;micrometers;\u00b5m;um";
    QTest::newRow("yocto") << 2020 << "ym" << "yoctometers" << 1e-24 << "yoctometer;yoctometers;ym";
    // Nine names: two spellings of the first letter times two of the "o" make four, the plurals
    // double that to eight, and the symbol is the ninth.
    QTest::newRow("ångström") << 2030 << "\u00c5" << "\u00c5ngstr\u00f6m" << 1e-10
                              << "\u00c5ngstr\u00f6m;\u00c5ngstrom;Angstr\u00f6m;Angstrom;\u00c5ngstr\u00f6ms;"
                                 "\u00c5ngstroms;Angstr\u00f6ms;Angstroms;\u00c5";
    QTest::newRow("light-year") << 2026 << "ly" << "light-years" << 9460730000000000.0
                                << "light-year;light-years;ly;lightyear;lightyears";
}

void TestLength::seriesMember()
{
    QFETCH(int, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    const UnitCategory length = Converter().category(LengthCategory);
    // The unit is fetched by id, so its texts are checked independently of its names, which are
    // then required to lead back to it.
    const Unit unit = length.unit(UnitId(id));
    QCOMPARE(unit.symbol(), symbol);
    QCOMPARE(unit.description(), description);
    QVERIFY(unit.toDefault(1.0) == multiplier);
    for (const QString &name : names.split(QLatin1Char(';')))
        QCOMPARE(length.unit(name), unit);
    // The unit answers to no name beyond its synonyms.
    int count = 0;
    // For the ångström this must count nine hits. A name that allUnits() listed twice would count
    // twice and fail the check as well.
    for (const QString &name : length.allUnits())
        count += length.unit(name) == unit;
    QCOMPARE(count, names.split(QLatin1Char(';')).size());
}

QTEST_GUILESS_MAIN(TestLength)
#include "test_length.moc"
