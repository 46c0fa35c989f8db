/*
 * Checks the length units of the converter: their order, the names that find them, the conversion
 * results and the texts of rendered amounts. QtTest runs the private slots in order of
 * declaration, and a slot ending in _data fills the table for the slot named without that ending,
 * which then runs once per row. The tests share no state, because length() asks a fresh Converter
 * on each call. The comparisons themselves sit in the CHECK_ macros of the support header.
 */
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

// The Converter is a temporary that is gone once this returns, so the tests rely on the returned
// UnitCategory staying usable without it.
static UnitCategory length()
{
    return Converter().category(LengthCategory);
}

void TestLength::unitsInRegistrationOrder()
{
    CHECK_HEADER(LengthCategory, QStringLiteral("Length"), QStringLiteral("Length"));
    // The 40 symbols pair with the ids below by position: 16 up to Nanometer, the angstrom, 6 from
    // Picometer to Inch, the thou, 7 from Foot to AstronomicalUnit and 9 from Furlong on. A unit
    // added in the middle needs its entry at the same place in both lists.
    const QStringList expected = QStringLiteral("Ym Zm Em Pm Tm Gm Mm km hm dam m dm cm mm \u00b5m nm \u00c5 pm fm am zm ym "
                                                "in thou ft yd mi nmi ly pc au fur ch ftm lea rd hh smi R\u2295 R\u2609")
                                     .split(QLatin1Char(' '));
    // The angstrom and the thousandth of an inch stand out of numeric order.
    CHECK_UNIT_ORDER(length(), expected,
                     idRange(Yottameter, Nanometer) + QList<UnitId>{Angstrom} + idRange(Picometer, Inch)
                         + QList<UnitId>{Thou} + idRange(Foot, AstronomicalUnit) + idRange(Furlong, SolarRadius));
}

void TestLength::mostCommonUnits()
{
    CHECK_COMMON_UNITS(length(), QStringLiteral("km m cm mm in ft yd mi").split(QLatin1Char(' ')), Meter);
}

void TestLength::lookup_data()
{
    lookupColumns();

    // Row cells are matched to the columns by position and type. QtTest stores the string literals
    // as QString, decoding them as UTF-8, which matters for the escaped characters further down.
    QTest::newRow("symbol") << "km" << Kilometer;
    QTest::newRow("singular") << "kilometer" << Kilometer;
    QTest::newRow("plural") << "kilometers" << Kilometer;
    // Case has to match because it carries meaning: "Mm" and "mm" are both symbols in this
    // category.
    QTest::newRow("upper case") << "KM" << InvalidUnit;
    QTest::newRow("mixed case") << "Km" << InvalidUnit;
    QTest::newRow("leading space") << " km" << InvalidUnit;
    // The micro sign U+00B5 and the Greek letter U+03BC look alike but are different characters.
    // Only the first and the plain "u" are accepted as a prefix here.
    QTest::newRow("micro sign") << "\u00b5m" << Micrometer;
    QTest::newRow("ascii micro") << "um" << Micrometer;
    QTest::newRow("greek mu") << "\u03bcm" << InvalidUnit;
    QTest::newRow("quotation mark") << "\"" << Inch;
    QTest::newRow("thou") << "thou" << Thou;
    QTest::newRow("mil") << "mil" << Thou;
    QTest::newRow("point") << "point" << Thou;
    QTest::newRow("Angstrom") << "Angstrom" << Angstrom;
    QTest::newRow("\u00c5ngstrom") << "\u00c5ngstrom" << Angstrom;
    QTest::newRow("Angstr\u00f6m") << "Angstr\u00f6m" << Angstrom;
    QTest::newRow("Angstroms") << "Angstroms" << Angstrom;
    QTest::newRow("\u00c5") << "\u00c5" << Angstrom;
    QTest::newRow("lightyear") << "lightyear" << LightYear;
    QTest::newRow("nm") << "nm" << Nanometer;
    QTest::newRow("description is no name by itself") << "thousandths of an inch" << Thou;
    QTest::newRow("furlong") << "furlong" << Furlong;
    QTest::newRow("chains") << "chains" << Chain;
    QTest::newRow("unknown") << "zorkmid" << InvalidUnit;
}

void TestLength::lookup()
{
    // Length is consulted first, and no other category holds a name that it lacks here.
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(length(), name, id, ConverterLookup::Always);
}

void TestLength::conversion_data()
{
    conversionColumns();

    // The amount is scaled by the ratio of two multipliers, 0.3048 / 0.0254, which in double
    // arithmetic ends just above 12. The expected value keeps that rounding.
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
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(length(), number, from, to, expected);
}

void TestLength::rendering_data()
{
    renderingColumns();

    // The singular goes with an amount of exactly 1 or -1; zero, 1.5 and 2 take the plural. The
    // symbol is the same for every amount.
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
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    CHECK_RENDERS(Value(number, length().unit(unit)), text, symbolText);
}

void TestLength::seriesMember_data()
{
    unitColumns();

    // Multipliers count meters, so the meter has 1.0. The last cell lists the accepted names in
    // order, separated by semicolons: singular, plural, symbol, then extras such as "um".
    QTest::newRow("yotta") << Yottameter << "Ym" << "yottameters" << 1e24 << "yottameter;yottameters;Ym";
    QTest::newRow("deca") << Decameter << "dam" << "decameters" << 1e1 << "decameter;decameters;dam";
    QTest::newRow("unprefixed") << Meter << "m" << "meters" << 1.0 << "meter;meters;m";
    QTest::newRow("micro") << Micrometer << "\u00b5m" << "micrometers" << 1e-6 << "micrometer;micrometers;\u00b5m;um";
    QTest::newRow("yocto") << Yoctometer << "ym" << "yoctometers" << 1e-24 << "yoctometer;yoctometers;ym";
    // Either accent may be dropped independently, which gives 4 spellings; singular and plural
    // make 8, and the symbol is the ninth name. The symbol is the letter U+00C5, not the separate
    // angstrom sign U+212B.
    QTest::newRow("ångström") << Angstrom << "\u00c5" << "\u00c5ngstr\u00f6m" << 1e-10
                              << "\u00c5ngstr\u00f6m;\u00c5ngstrom;Angstr\u00f6m;Angstrom;\u00c5ngstr\u00f6ms;"
                                 "\u00c5ngstroms;Angstr\u00f6ms;Angstroms;\u00c5";
    // This is 299792458 m/s times 31557600 s, a year of 365.25 days. It lies above 2^53, where a
    // double holds only even integers, but it is even and so exact.
    QTest::newRow("light-year") << LightYear << "ly" << "light-years" << 9460730472580800.0
                                << "light-year;light-years;ly;lightyear;lightyears";
}

void TestLength::seriesMember()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    CHECK_UNIT(length(), id, symbol, description, multiplier, names);
}

QTEST_GUILESS_MAIN(TestLength)
#include "test_length.moc"
