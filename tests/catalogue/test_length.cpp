#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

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

static UnitCategory length()
{
    return Converter().category(LengthCategory);
}

void TestLength::unitsInRegistrationOrder()
{
    checkHeader(LengthCategory, QStringLiteral("Length"), QStringLiteral("Length"));
    const QStringList expected = QStringLiteral("Ym Zm Em Pm Tm Gm Mm km hm dam m dm cm mm \u00b5m nm \u00c5 pm fm am zm ym "
                                                "in thou ft yd mi nmi ly pc au fur ch")
                                     .split(QLatin1Char(' '));
    // The angstrom and the thousandth of an inch stand out of numeric order.
    checkUnitOrder(length(), expected,
                   idRange(2000, 2015) + QList<int>{2030} + idRange(2016, 2021) + QList<int>{2029}
                       + idRange(2022, 2028) + idRange(2031, 2032));
}

void TestLength::mostCommonUnits()
{
    checkCommonUnits(length(), QStringLiteral("km m cm mm in ft yd mi").split(QLatin1Char(' ')), Meter);
}

void TestLength::lookup_data()
{
    lookupColumns();

    QTest::newRow("symbol") << "km" << int(Kilometer);
    QTest::newRow("singular") << "kilometer" << int(Kilometer);
    QTest::newRow("plural") << "kilometers" << int(Kilometer);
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
    QTest::newRow("description is no name by itself") << "thousandths of an inch" << int(Thou);
    QTest::newRow("furlong") << "furlong" << int(Furlong);
    QTest::newRow("chains") << "chains" << int(Chain);
    QTest::newRow("unknown") << "zorkmid" << int(InvalidUnit);
}

void TestLength::lookup()
{
    // Length is consulted first, and no other category holds a name that it lacks here.
    checkLookup(length(), ConverterLookup::Always);
}

void TestLength::conversion_data()
{
    conversionColumns();

    QTest::newRow("ft to in") << 1.0 << "ft" << "in" << 12.000000000000002;
    QTest::newRow("in to cm") << 1.0 << "in" << "cm" << 2.54;
    QTest::newRow("mi to km") << 1.0 << "mi" << "km" << 1.609344;
    QTest::newRow("Ym to ym") << 1.0 << "Ym" << "ym" << 1e48;
    QTest::newRow("thou to m") << 1.0 << "mil" << "m" << 2.54e-05;
    QTest::newRow("km to m") << 10.0 << "km" << "m" << 10000.0;
    QTest::newRow("to default") << 3.0 << "km" << "" << 3000.0;
}

void TestLength::conversion()
{
    checkConversion(length());
}

void TestLength::rendering_data()
{
    renderingColumns();

    QTest::newRow("one") << 1.0 << "km" << "1 kilometer" << "1 km";
    QTest::newRow("two") << 2.0 << "km" << "2 kilometers" << "2 km";
    QTest::newRow("zero") << 0.0 << "km" << "0 kilometers" << "0 km";
    QTest::newRow("minus one") << -1.0 << "km" << "-1 kilometer" << "-1 km";
    QTest::newRow("fraction") << 1.5 << "km" << "1.5 kilometers" << "1.5 km";
    QTest::newRow("feet") << 1.0 << "ft" << "1 foot" << "1 ft";
    QTest::newRow("ångström singular") << 1.0 << "Angstrom" << "1 \u00c5ngstr\u00f6m" << "1 \u00c5";
    QTest::newRow("ångström plural") << 2.5 << "Angstrom" << "2.5 \u00c5ngstr\u00f6ms" << "2.5 \u00c5";
    QTest::newRow("thou") << 3.0 << "thou" << "3 thousandths of an inch" << "3 thou";
}

void TestLength::rendering()
{
    checkRendering(length());
}

void TestLength::seriesMember_data()
{
    unitColumns();

    QTest::newRow("yotta") << 2000 << "Ym" << "yottameters" << 1e24 << "yottameter;yottameters;Ym";
    QTest::newRow("deca") << 2009 << "dam" << "decameters" << 1e1 << "decameter;decameters;dam";
    QTest::newRow("unprefixed") << 2010 << "m" << "meters" << 1.0 << "meter;meters;m";
    QTest::newRow("micro") << 2014 << "\u00b5m" << "micrometers" << 1e-6 << "micrometer;micrometers;\u00b5m;um";
    QTest::newRow("yocto") << 2020 << "ym" << "yoctometers" << 1e-24 << "yoctometer;yoctometers;ym";
    QTest::newRow("ångström") << 2030 << "\u00c5" << "\u00c5ngstr\u00f6m" << 1e-10
                              << "\u00c5ngstr\u00f6m;\u00c5ngstrom;Angstr\u00f6m;Angstrom;\u00c5ngstr\u00f6ms;"
                                 "\u00c5ngstroms;Angstr\u00f6ms;Angstroms;\u00c5";
    QTest::newRow("light-year") << 2026 << "ly" << "light-years" << 9460730472580800.0
                                << "light-year;light-years;ly;lightyear;lightyears";
}

void TestLength::seriesMember()
{
    checkUnit(length());
}

QTEST_GUILESS_MAIN(TestLength)
#include "test_length.moc"
