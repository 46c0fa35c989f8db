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
    checkHeader(PressureCategory, QStringLiteral("Pressure"), QStringLiteral("Pressure"));
    const QStringList expected =
        QStringLiteral("YPa|ZPa|EPa|PPa|TPa|GPa|MPa|kPa|hPa|daPa|Pa|dPa|cPa|mPa|\u00b5Pa|nPa|pPa|fPa|aPa|zPa|yPa|"
                       "bar|mbar|dbar|Torr|at|atm|psi|inHg|mmHg")
            .split(QLatin1Char('|'));
    checkUnitOrder(pressure(), expected, idRange(5000, 5029));
}

void TestPressure::mostCommonUnits()
{
    checkCommonUnits(pressure(), QStringLiteral("MPa hPa Pa bar atm psi inHg").split(QLatin1Char(' ')), Pascal);
}

void TestPressure::lookup_data()
{
    lookupColumns();

    QTest::newRow("Torr") << "Torr" << int(Torr);
    QTest::newRow("torr") << "torr" << int(InvalidUnit);
    QTest::newRow("MPa") << "MPa" << int(Megapascal);
    QTest::newRow("mPa") << "mPa" << int(Millipascal);
    QTest::newRow("mpa") << "mpa" << int(InvalidUnit);
    QTest::newRow("daPa") << "daPa" << int(Decapascal);
    QTest::newRow("micro sign") << "\u00b5Pa" << int(Micropascal);
    QTest::newRow("ascii micro") << "uPa" << int(Micropascal);
    QTest::newRow("greek mu") << "\u03bcPa" << int(InvalidUnit);
    QTest::newRow("bar") << "bar" << int(Bar);
    QTest::newRow("bars") << "bars" << int(Bar);
    QTest::newRow("mb") << "mb" << int(Millibar);
    QTest::newRow("mbar") << "mbar" << int(Millibar);
    QTest::newRow("dbar") << "dbar" << int(Decibar);
    QTest::newRow("at") << "at" << int(TechnicalAtmosphere);
    QTest::newRow("atm") << "atm" << int(Atmosphere);
    QTest::newRow("psi") << "psi" << int(PoundForcePerSquareInch);
    QTest::newRow("pound-force per square inches") << "pound-force per square inches" << int(PoundForcePerSquareInch);
    QTest::newRow("inHg") << "inHg" << int(InchesOfMercury);
    QTest::newRow("in and quotation mark") << "in\"" << int(InchesOfMercury);
    QTest::newRow("inch of mercury") << "inch of mercury" << int(InchesOfMercury);
    QTest::newRow("mmHg") << "mmHg" << int(MillimetersOfMercury);
    QTest::newRow("millimeter of mercury") << "millimeter of mercury" << int(MillimetersOfMercury);
}

void TestPressure::lookup()
{
    checkLookup(pressure());
}

void TestPressure::conversion_data()
{
    conversionColumns();

    QTest::newRow("Torr to mmHg") << 1.0 << "Torr" << "mmHg" << 0.999999857533699;
    QTest::newRow("mmHg to Torr") << 1.0 << "mmHg" << "Torr" << 1.0000001424663214;
    QTest::newRow("bar to atm") << 1.0 << "bar" << "atm" << 0.9869232667160128;
    QTest::newRow("atm to bar") << 1.0 << "atm" << "bar" << 1.01325;
    QTest::newRow("atm to psi") << 1.0 << "atm" << "psi" << 14.695948775513449;
    QTest::newRow("mmHg to atm") << 760.0 << "mmHg" << "atm" << 1.0000001424663214;
    QTest::newRow("at to Pa") << 1.0 << "at" << "Pa" << 98066.5;
    QTest::newRow("mbar to hPa") << 1.0 << "mb" << "hPa" << 1.0;
    QTest::newRow("MPa to mPa") << 1.0 << "MPa" << "mPa" << 1e9;
    QTest::newRow("to default") << 2.0 << "bar" << "" << 200000.0;
}

void TestPressure::conversion()
{
    checkConversion(pressure());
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
    checkRendering(pressure());
}

void TestPressure::unitTexts_data()
{
    unitColumns();

    QTest::newRow("yottapascal") << 5000 << "YPa" << "yottapascals" << 1e24 << "yottapascal;yottapascals;YPa";
    QTest::newRow("decapascal") << 5009 << "daPa" << "decapascals" << 1e1 << "decapascal;decapascals;daPa";
    QTest::newRow("pascal") << 5010 << "Pa" << "pascals" << 1.0 << "pascal;pascals;Pa";
    QTest::newRow("micropascal") << 5014 << "\u00b5Pa" << "micropascals" << 1e-6
                                 << "micropascal;micropascals;\u00b5Pa;uPa";
    QTest::newRow("yoctopascal") << 5020 << "yPa" << "yoctopascals" << 1e-24 << "yoctopascal;yoctopascals;yPa";
    QTest::newRow("bar") << 5021 << "bar" << "bars" << 100000.0 << "bar;bars;bar";
    QTest::newRow("millibar") << 5022 << "mbar" << "millibars" << 100.0 << "millibar;millibars;mbar;mb";
    QTest::newRow("decibar") << 5023 << "dbar" << "decibars" << 10000.0 << "decibar;decibars;dbar";
    QTest::newRow("torr") << 5024 << "Torr" << "Torr" << 133.32236842105263 << "Torr";
    QTest::newRow("technical atmosphere") << 5025 << "at" << "technical atmospheres" << 98066.5
                                          << "technical atmosphere;technical atmospheres;at";
    QTest::newRow("atmosphere") << 5026 << "atm" << "atmospheres" << 101325.0 << "atmosphere;atmospheres;atm";
    QTest::newRow("psi") << 5027 << "psi" << "pound-force per square inch" << 6894.757293168362
                         << "pound-force per square inch;pound-force per square inches;psi";
    QTest::newRow("inches of mercury") << 5028 << "inHg" << "inches of mercury" << 3386.388640341
                                       << "inch of mercury;inches of mercury;inHg;in\"";
    QTest::newRow("millimeters of mercury") << 5029 << "mmHg" << "millimeters of mercury" << 133.322387415
                                            << "millimeter of mercury;millimeters of mercury;mmHg";
}

void TestPressure::unitTexts()
{
    checkUnit(pressure());
}

QTEST_GUILESS_MAIN(TestPressure)
#include "test_pressure.moc"
