/*
 * Holds the area category of the converter against literal tables: its header, the order of its
 * units, its common units, the names that do or do not find a unit, conversions, rendered text and
 * the full data of selected units. Qt Test calls a slot ending in _data first, then runs the slot
 * of the same name once per row, with QFETCH reading the columns by name. The tables hold only
 * expectations; the comparing is left to the shared CHECK_ macros. The class keeps no state, so
 * the slots do not depend on each other.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the tests through the meta-object and runs these private slots in the order
    // declared here. A _data slot has to match the name of its test exactly, or the test runs
    // without rows and its QFETCH fails.
    void header();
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

// The category is returned by value from a temporary Converter, so the tests also need it to stay
// usable after that converter is gone.
static UnitCategory area()
{
    return Converter().category(AreaCategory);
}

void TestArea::header()
{
    CHECK_HEADER(AreaCategory, QStringLiteral("Area"), QStringLiteral("Area"));
}

void TestArea::unitsInRegistrationOrder()
{
    // The text is split at single spaces, so a symbol must not contain one and a doubled space
    // would add an empty entry. The hectare stands in the place of the square hectometer, between
    // km² and dam².
    const QStringList expected =
        QStringLiteral("Ym\u00b2 Zm\u00b2 Em\u00b2 Pm\u00b2 Tm\u00b2 Gm\u00b2 Mm\u00b2 km\u00b2 ha dam\u00b2 m\u00b2 "
                       "dm\u00b2 cm\u00b2 mm\u00b2 \u00b5m\u00b2 nm\u00b2 pm\u00b2 fm\u00b2 am\u00b2 zm\u00b2 ym\u00b2 "
                       "acre ft\u00b2 in\u00b2 mi\u00b2 yd\u00b2 are dunam")
            .split(QLatin1Char(' '));
    // SquareYottameter and Dunam are the two ends of the list above. A unit added after the dunam
    // has to extend the text and move the end of this range.
    CHECK_UNIT_ORDER(area(), expected, idRange(SquareYottameter, Dunam));
}

void TestArea::mostCommonUnits()
{
    // The same six units stand by identifier in TestCatalogue::categories_data(), so a change to
    // the common units or their order has to be made in both tables.
    CHECK_COMMON_UNITS(area(),
                       QStringLiteral("km\u00b2 ha m\u00b2 acre ft\u00b2 mi\u00b2").split(QLatin1Char(' ')),
                       SquareMeter);
}

void TestArea::lookup_data()
{
    // The columns have to exist before the first row is added. lookup() reads them as name and id.
    lookupColumns();

    QTest::newRow("symbol") << "km\u00b2" << SquareKilometer;
    QTest::newRow("km2") << "km2" << SquareKilometer;
    QTest::newRow("km^2") << "km^2" << SquareKilometer;
    QTest::newRow("km/-2") << "km/-2" << SquareKilometer;
    QTest::newRow("sq km") << "sq km" << SquareKilometer;
    QTest::newRow("sq m") << "sq m" << SquareMeter;
    QTest::newRow("sq cm") << "sq cm" << SquareCentimeter;
    QTest::newRow("sq mm") << "sq mm" << SquareMillimeter;
    // The "sq" short form is registered unit by unit and not derived from the prefix: km, m, cm
    // and mm have it, dm and hm do not.
    QTest::newRow("sq dm") << "sq dm" << InvalidUnit;
    QTest::newRow("sq hm") << "sq hm" << InvalidUnit;
    QTest::newRow("hectare") << "hectare" << SquareHectometer;
    QTest::newRow("hectares") << "hectares" << SquareHectometer;
    QTest::newRow("ha") << "ha" << SquareHectometer;
    QTest::newRow("square hectometer") << "square hectometer" << SquareHectometer;
    QTest::newRow("hm\u00b2") << "hm\u00b2" << SquareHectometer;
    // Names are matched with their case, so the capital letter alone makes this one unknown.
    QTest::newRow("Hectare") << "Hectare" << InvalidUnit;
    QTest::newRow("cubic symbol") << "km\u00b3" << InvalidUnit;
    QTest::newRow("length symbol") << "km" << InvalidUnit;
    QTest::newRow("upper case") << "KM\u00b2" << InvalidUnit;
    QTest::newRow("micro sign") << "\u00b5m\u00b2" << SquareMicrometer;
    QTest::newRow("ascii micro") << "um\u00b2" << SquareMicrometer;
    // The plain u is a name only together with the superscript: the micro row of unitTexts_data()
    // lists um² but no um2.
    QTest::newRow("ascii micro, ascii power") << "um2" << InvalidUnit;
    // U+03BC looks like the micro sign U+00B5 but is another character, and the lookup does not
    // treat them as equal.
    QTest::newRow("greek mu") << "\u03bcm\u00b2" << InvalidUnit;
    QTest::newRow("acre") << "acre" << Acre;
    QTest::newRow("acres") << "acres" << Acre;
    QTest::newRow("sq ft") << "sq ft" << SquareFoot;
    QTest::newRow("feet\u00b2") << "feet\u00b2" << SquareFoot;
    QTest::newRow("square inch") << "square inch" << SquareInch;
    QTest::newRow("inch\u00b2") << "inch\u00b2" << SquareInch;
    QTest::newRow("sq mi") << "sq mi" << SquareMile;
    QTest::newRow("mile\u00b2") << "mile\u00b2" << SquareMile;
}

void TestArea::lookup()
{
    // Only length is consulted before area, and it holds none of these names.
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(area(), name, id, ConverterLookup::WhenFound);
}

void TestArea::conversion_data()
{
    conversionColumns();

    QTest::newRow("ft\u00b2 to in\u00b2") << 1.0 << "ft\u00b2" << "in\u00b2" << 144.0;
    // 1.609344 squared is 2.589988110336; the expected figure differs from that only in the last
    // place of a double.
    QTest::newRow("mi\u00b2 to km\u00b2") << 1.0 << "mi\u00b2" << "km\u00b2" << 2.5899881103360003;
    QTest::newRow("hectare to m\u00b2") << 1.0 << "hectare" << "m\u00b2" << 10000.0;
    QTest::newRow("acre to m\u00b2") << 1.0 << "acre" << "sq m" << 4046.8564224;
    QTest::newRow("km\u00b2 to hectares") << 1.0 << "km2" << "hectares" << 100.0;
    // The widest step between the metric units: 1e48 divided by 1e-48.
    QTest::newRow("Ym\u00b2 to ym\u00b2") << 1.0 << "Ym\u00b2" << "ym\u00b2" << 1e96;
    // The result is expected in square meters, the default unit of the category: 3 times 1e6.
    QTest::newRow("to default") << 3.0 << "km\u00b2" << "" << 3000000.0;
}

void TestArea::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(area(), number, from, to, expected);
}

void TestArea::rendering_data()
{
    renderingColumns();

    // The square hectometer renders as the hectare, by whichever name it is found.
    QTest::newRow("hectares") << 2.0 << "hectares" << "2 hectares" << "2 ha";
    QTest::newRow("one hectare") << 1.0 << "hectare" << "1 hectare" << "1 ha";
    QTest::newRow("square hectometers") << 2.5 << "hm\u00b2" << "2.5 hectares" << "2.5 ha";
    QTest::newRow("square kilometers") << 1.5 << "sq km" << "1.5 square kilometers" << "1.5 km\u00b2";
    QTest::newRow("one square foot") << 1.0 << "sq ft" << "1 square foot" << "1 ft\u00b2";
    QTest::newRow("square feet") << 2.0 << "sq ft" << "2 square feet" << "2 ft\u00b2";
    // The singular belongs to the number 1 alone, so 0.5 takes the plural just as 2 does. The
    // symbol stays the same for any number in these rows.
    QTest::newRow("acres") << 0.5 << "acre" << "0.5 acres" << "0.5 acre";
}

void TestArea::rendering()
{
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    CHECK_RENDERS(Value(number, area().unit(unit)), text, symbolText);
}

void TestArea::unitTexts_data()
{
    unitColumns();

    // The multiplier is the size in square meters, so a prefix counts squared: yotta is 1e24 and
    // gives 1e48. The last column joins the names of the unit with semicolons.
    QTest::newRow("yotta") << SquareYottameter << "Ym\u00b2" << "square yottameters" << 1e48
                           << "square yottameter;square yottameters;Ym\u00b2;Ym/-2;Ym^2;Ym2";
    QTest::newRow("kilo") << SquareKilometer << "km\u00b2" << "square kilometers" << 1e6
                          << "square kilometer;square kilometers;sq km;km\u00b2;km/-2;km^2;km2";
    QTest::newRow("hecto") << SquareHectometer << "ha" << "hectares" << 1e4
                           << "hectare;hectares;ha;square hectometer;square hectometers;hm\u00b2;hm/-2;hm^2;hm2";
    QTest::newRow("deca") << SquareDecameter << "dam\u00b2" << "square decameters" << 1e2
                          << "square decameter;square decameters;dam\u00b2;dam/-2;dam^2;dam2";
    QTest::newRow("unprefixed") << SquareMeter << "m\u00b2" << "square meters" << 1.0
                                << "square meter;square meters;sq m;m\u00b2;m/-2;m^2;m2";
    QTest::newRow("deci") << SquareDecimeter << "dm\u00b2" << "square decimeters" << 1e-2
                          << "square decimeter;square decimeters;dm\u00b2;dm/-2;dm^2;dm2";
    QTest::newRow("milli") << SquareMillimeter << "mm\u00b2" << "square millimeters" << 1e-6
                           << "square millimeter;square millimeters;sq mm;mm\u00b2;mm/-2;mm^2;mm2";
    QTest::newRow("micro") << SquareMicrometer << "\u00b5m\u00b2" << "square micrometers" << 1e-12
                           << "square micrometer;square micrometers;\u00b5m\u00b2;um\u00b2;\u00b5m/-2;\u00b5m^2;\u00b5m2";
    QTest::newRow("yocto") << SquareYoctometer << "ym\u00b2" << "square yoctometers" << 1e-48
                           << "square yoctometer;square yoctometers;ym\u00b2;ym/-2;ym^2;ym2";
    // 43560 square feet of 0.09290304 square meters each give 4046.8564224.
    QTest::newRow("acre") << Acre << "acre" << "acres" << 4046.8564224 << "acre;acres";
    QTest::newRow("square inch") << SquareInch << "in\u00b2" << "square inches" << 0.00064516
                                 << "square inch;square inches;in\u00b2;square inch;square in;sq inches;sq inch;"
                                    "sq in;inch\u00b2";
    QTest::newRow("square mile") << SquareMile << "mi\u00b2" << "square miles" << 2589988.110336
                                 << "square mile;square miles;mi\u00b2;square mi;sq miles;sq mile;sq mi;mile\u00b2";
}

void TestArea::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    CHECK_UNIT(area(), id, symbol, description, multiplier, names);
}

// The test needs no window system: this main function sets up a QCoreApplication only.
QTEST_GUILESS_MAIN(TestArea)
#include "test_area.moc"
