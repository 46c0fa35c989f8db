/*
 * Checks the pressure units of the converter: order, common units, name lookup, conversions and
 * texts. Multipliers count pascals, and the pascal is the default unit as well. Much of the data
 * keeps close neighbors apart, such as Torr and mmHg, at and atm, or MPa and mPa. The table slots
 * supply plain values and names, and each matching test slot takes the category from pressure()
 * and passes one row to a CHECK_ macro.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestPressure : public QObject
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
    void unitTexts_data();
    void unitTexts();
};

static UnitCategory pressure()
{
    return Converter().category(PressureCategory);
}

void TestPressure::unitsInRegistrationOrder()
{
    CHECK_HEADER(PressureCategory, QStringLiteral("Pressure"), QStringLiteral("Pressure"));
    // 21 prefixed pascals, from 1e24 down to 1e-24 with the plain one in the middle, are followed
    // by 10 other units, and the ids run through all 31 without a gap. The order is that of
    // registration, so "mbar" stands before the larger "dbar".
    const QStringList expected =
        QStringLiteral("YPa|ZPa|EPa|PPa|TPa|GPa|MPa|kPa|hPa|daPa|Pa|dPa|cPa|mPa|\u00b5Pa|nPa|pPa|fPa|aPa|zPa|yPa|"
                       "bar|mbar|dbar|Torr|at|atm|psi|inHg|mmHg|ksi")
            .split(QLatin1Char('|'));
    CHECK_UNIT_ORDER(pressure(), expected, idRange(Yottapascal, KilopoundForcePerSquareInch));
}

void TestPressure::mostCommonUnits()
{
    // Unlike for mass, no multiplier is passed after the default unit: the pascal has 1.0, as
    // unitTexts_data() shows.
    CHECK_COMMON_UNITS(pressure(), QStringLiteral("MPa hPa Pa bar atm psi inHg").split(QLatin1Char(' ')), Pascal);
}

void TestPressure::lookup_data()
{
    lookupColumns();

    QTest::newRow("Torr") << "Torr" << Torr;
    // The unit has the single name "Torr", and case counts, so the lower-case word that rendering
    // writes cannot be read back.
    QTest::newRow("torr") << "torr" << InvalidUnit;
    // The three spellings show why case cannot be folded: the first two are 1e9 apart, and the
    // third fits neither.
    QTest::newRow("MPa") << "MPa" << Megapascal;
    QTest::newRow("mPa") << "mPa" << Millipascal;
    QTest::newRow("mpa") << "mpa" << InvalidUnit;
    QTest::newRow("daPa") << "daPa" << Decapascal;
    QTest::newRow("micro sign") << "\u00b5Pa" << Micropascal;
    QTest::newRow("ascii micro") << "uPa" << Micropascal;
    QTest::newRow("greek mu") << "\u03bcPa" << InvalidUnit;
    QTest::newRow("bar") << "bar" << Bar;
    QTest::newRow("bars") << "bars" << Bar;
    // "mb" is accepted as input only. The unit's symbol is "mbar", and that is what output shows.
    QTest::newRow("mb") << "mb" << Millibar;
    QTest::newRow("mbar") << "mbar" << Millibar;
    QTest::newRow("dbar") << "dbar" << Decibar;
    // The technical atmosphere (98066.5 Pa) and the standard atmosphere (101325 Pa) differ by one
    // letter, so a lookup by prefix would confuse them.
    QTest::newRow("at") << "at" << TechnicalAtmosphere;
    QTest::newRow("atm") << "atm" << Atmosphere;
    QTest::newRow("psi") << "psi" << PoundForcePerSquareInch;
    QTest::newRow("pound-force per square inches") << "pound-force per square inches" << PoundForcePerSquareInch;
    QTest::newRow("inHg") << "inHg" << InchesOfMercury;
    // The quotation mark alone is a name of the inch in the length category; together with "in" it
    // is mercury here.
    QTest::newRow("in and quotation mark") << "in\"" << InchesOfMercury;
    QTest::newRow("inch of mercury") << "inch of mercury" << InchesOfMercury;
    QTest::newRow("mmHg") << "mmHg" << MillimetersOfMercury;
    QTest::newRow("millimeter of mercury") << "millimeter of mercury" << MillimetersOfMercury;
}

void TestPressure::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(pressure(), name, id);
}

void TestPressure::conversion_data()
{
    conversionColumns();

    // The two units are almost equal but not the same: the torr is 101325 / 760 =
    // 133.32236842105263 Pa, the millimeter of mercury 133.322387415 Pa. Merging them would break
    // this row and the next.
    QTest::newRow("Torr to mmHg") << 1.0 << "Torr" << "mmHg" << 0.999999857533699;
    QTest::newRow("mmHg to Torr") << 1.0 << "mmHg" << "Torr" << 1.0000001424663214;
    // 100000 / 101325 gives the expected value, and the reverse below is 1.01325.
    QTest::newRow("bar to atm") << 1.0 << "bar" << "atm" << 0.9869232667160128;
    QTest::newRow("atm to bar") << 1.0 << "atm" << "bar" << 1.01325;
    QTest::newRow("atm to psi") << 1.0 << "atm" << "psi" << 14.695948775513449;
    // Since a torr is exactly 1/760 atm, this has the same result as 1 mmHg in Torr. With torr in
    // place of millimeters of mercury it would be 1.
    QTest::newRow("mmHg to atm") << 760.0 << "mmHg" << "atm" << 1.0000001424663214;
    QTest::newRow("at to Pa") << 1.0 << "at" << "Pa" << 98066.5;
    // The source is found by its extra name "mb". Both units are 100 Pa, so the amount does not
    // change.
    QTest::newRow("mbar to hPa") << 1.0 << "mb" << "hPa" << 1.0;
    QTest::newRow("MPa to mPa") << 1.0 << "MPa" << "mPa" << 1e9;
    // The result is in pascals: 2 * 100000 / 1 = 200000.
    QTest::newRow("to default") << 2.0 << "bar" << "" << 200000.0;
}

void TestPressure::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(pressure(), number, from, to, expected);
}

void TestPressure::rendering_data()
{
    renderingColumns();

    // Mercury columns are named in the plural even for a count of one.
    QTest::newRow("one inch of mercury") << 1.0 << "inHg" << "1 inches of mercury" << "1 inHg";
    QTest::newRow("one millimeter of mercury") << 1.0 << "mmHg" << "1 millimeters of mercury" << "1 mmHg";
    QTest::newRow("millimeters of mercury") << 1.5 << "mmHg" << "1.5 millimeters of mercury" << "1.5 mmHg";
    // The torr is listed as "Torr" but written "torr" in amounts.
    QTest::newRow("one torr") << 1.0 << "Torr" << "1 torr" << "1 Torr";
    // The torr takes no plural ending, so 1 and 2.5 use the same word; the bar further down does
    // have a plural.
    QTest::newRow("torr") << 2.5 << "Torr" << "2.5 torr" << "2.5 Torr";
    // Only amounts that are not whole read "square inches".
    QTest::newRow("one psi") << 1.0 << "psi" << "1 pound-force per square inch" << "1 psi";
    QTest::newRow("two psi") << 2.0 << "psi" << "2 pound-force per square inch" << "2 psi";
    QTest::newRow("fraction of a psi") << 1.5 << "psi" << "1.5 pound-force per square inch" << "1.5 psi";
    QTest::newRow("one bar") << 1.0 << "bar" << "1 bar" << "1 bar";
    QTest::newRow("bars") << 2.0 << "bar" << "2 bars" << "2 bar";
}

void TestPressure::rendering()
{
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    CHECK_RENDERS(Value(number, pressure().unit(unit)), text, symbolText);
}

void TestPressure::unitTexts_data()
{
    unitColumns();

    QTest::newRow("yottapascal") << Yottapascal << "YPa" << "yottapascals" << 1e24 << "yottapascal;yottapascals;YPa";
    QTest::newRow("decapascal") << Decapascal << "daPa" << "decapascals" << 1e1 << "decapascal;decapascals;daPa";
    QTest::newRow("pascal") << Pascal << "Pa" << "pascals" << 1.0 << "pascal;pascals;Pa";
    QTest::newRow("micropascal") << Micropascal << "\u00b5Pa" << "micropascals" << 1e-6
                                 << "micropascal;micropascals;\u00b5Pa;uPa";
    QTest::newRow("yoctopascal") << Yoctopascal << "yPa" << "yoctopascals" << 1e-24 << "yoctopascal;yoctopascals;yPa";
    // Singular and symbol are the same word, and the list keeps both entries. The names are
    // compared as listed, not as a set.
    QTest::newRow("bar") << Bar << "bar" << "bars" << 100000.0 << "bar;bars;bar";
    QTest::newRow("millibar") << Millibar << "mbar" << "millibars" << 100.0 << "millibar;millibars;mbar;mb";
    QTest::newRow("decibar") << Decibar << "dbar" << "decibars" << 10000.0 << "decibar;decibars;dbar";
    QTest::newRow("torr") << Torr << "Torr" << "Torr" << 133.32236842105263 << "Torr";
    // One kilogram-force per square centimeter: 9.80665 N / 0.0001 m² = 98066.5 Pa.
    QTest::newRow("technical atmosphere") << TechnicalAtmosphere << "at" << "technical atmospheres" << 98066.5
                                          << "technical atmosphere;technical atmospheres;at";
    QTest::newRow("atmosphere") << Atmosphere << "atm" << "atmospheres" << 101325.0 << "atmosphere;atmospheres;atm";
    // The multiplier is the weight of a pound over a square inch: 0.45359237 * 9.80665 / 0.0254²
    // Pa.
    QTest::newRow("psi") << PoundForcePerSquareInch << "psi" << "pound-force per square inch" << 6894.757293168362
                         << "pound-force per square inch;pound-force per square inches;psi";
    // This is 25.4 times the millimeter below: 25.4 * 133.322387415 = 3386.388640341. The two
    // multipliers have to change together.
    QTest::newRow("inches of mercury") << InchesOfMercury << "inHg" << "inches of mercury" << 3386.388640341
                                       << "inch of mercury;inches of mercury;inHg;in\"";
    QTest::newRow("millimeters of mercury") << MillimetersOfMercury << "mmHg" << "millimeters of mercury"
                                            << 133.322387415
                                            << "millimeter of mercury;millimeters of mercury;mmHg";
}

void TestPressure::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    CHECK_UNIT(pressure(), id, symbol, description, multiplier, names);
}

QTEST_GUILESS_MAIN(TestPressure)
#include "test_pressure.moc"
