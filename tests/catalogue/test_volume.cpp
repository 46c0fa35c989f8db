/*
 * Checks the catalogue's volume units: their order, default unit, accepted names, conversions and
 * rendered texts. As usual in Qt Test, a function ending in _data fills a table and its namesake
 * runs once per row, fetching the columns by name and handing them to a CatalogueChecks macro.
 * Sizes are relative to the cubic meter, and the kiloliter of the same size is the default unit,
 * so both have the multiplier 1. Much of the data pins down which of several similar measures a
 * plain name such as "pint" or "gallon" means.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestVolume : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitsInRegistrationOrder();
    void defaultUnitIsNotTheFirstReferenceSizedUnit();
    void lookup_data();
    void lookup();
    void conversion_data();
    void conversion();
    void rendering_data();
    void rendering();
    void unitTexts_data();
    void unitTexts();
};

// Returns the category by value from a temporary converter, so each check gets a fresh one and no
// test depends on another.
static UnitCategory volume()
{
    return Converter().category(VolumeCategory);
}

void TestVolume::unitsInRegistrationOrder()
{
    CHECK_HEADER(VolumeCategory, QStringLiteral("Volume"), QStringLiteral("Volume"));
    // The list has three stretches: 21 cubes of the meter's decimal steps, 21 liters with the same
    // steps, then 26 customary and kitchen measures. Several symbols contain spaces, such as "US
    // pt", hence the bar as separator.
    const QStringList expected =
        QStringLiteral("Ym\u00b3|Zm\u00b3|Em\u00b3|Pm\u00b3|Tm\u00b3|Gm\u00b3|Mm\u00b3|km\u00b3|hm\u00b3|dam\u00b3|m\u00b3|"
                       "dm\u00b3|cm\u00b3|mm\u00b3|\u00b5m\u00b3|nm\u00b3|pm\u00b3|fm\u00b3|am\u00b3|zm\u00b3|ym\u00b3|"
                       "Yl|Zl|El|Pl|Tl|Gl|Ml|kl|hl|dal|l|dl|cl|ml|\u00b5l|nl|pl|fl|al|zl|yl|"
                       "ft\u00b3|in\u00b3|mi\u00b3|fl.oz.|cp|tsp|tbsp|gal|imp gal|pt|US pt|bbl|qt|US tsp|US tbsp|yd\u00b3|FBM|mcup|AU tbsp|imp fl oz|imp qt|mpt|ac\u22c5ft|bu|jigger|fl dr")
            .split(QLatin1Char('|'));
    // The ids are built from two ranges with four ids spelled out between them, matching imp gal,
    // pt, US pt and bbl. Each range includes its last id: GallonUSLiquid stands for "gal", just
    // before "imp gal". A newly registered unit has to be added to the symbols and to the ids at
    // the same position.
    CHECK_UNIT_ORDER(volume(), expected,
                     idRange(CubicYottameter, GallonUSLiquid)
                         + QList<UnitId>{GallonImperial, PintImperial, PintUSLiquid, OilBarrel}
                         + idRange(QuartUSLiquid, FluidDram));
}

void TestVolume::defaultUnitIsNotTheFirstReferenceSizedUnit()
{
    // The cubic meter and the kiloliter both have the multiplier 1; the
    // kiloliter, registered later, is the default unit.
    CHECK_COMMON_UNITS(volume(), QStringLiteral("m\u00b3|kl|l|ml|fl.oz.|cp|tsp|tbsp|gal|pt").split(QLatin1Char('|')),
                       Kiloliter);
    // The common-units check above names the default but says nothing of the cubic meter's size,
    // so that half of the tie is checked here.
    CHECK_SIZE(volume().unit(CubicMeter), 1.0, 1.0);
}

void TestVolume::lookup_data()
{
    lookupColumns();

    // A cube can be typed in four ways: cm3, cm^3, cm/-3 and with the superscript three. They all
    // lead to the same id.
    QTest::newRow("cm3") << "cm3" << CubicCentimeter;
    QTest::newRow("cm^3") << "cm^3" << CubicCentimeter;
    QTest::newRow("cm/-3") << "cm/-3" << CubicCentimeter;
    QTest::newRow("cm\u00b3") << "cm\u00b3" << CubicCentimeter;
    QTest::newRow("cc") << "cc" << InvalidUnit;
    // The superscript two belongs to an area; within volume it must not be taken for the cube.
    QTest::newRow("square symbol") << "cm\u00b2" << InvalidUnit;
    QTest::newRow("liter") << "l" << Liter;
    // The catalogue's own names are strict about case. The command-line converter is more lenient:
    // test_cli.cpp has a row that converts "5 L" to "mL".
    QTest::newRow("capital L") << "L" << InvalidUnit;
    QTest::newRow("liters") << "liters" << Liter;
    QTest::newRow("kl") << "kl" << Kiloliter;
    QTest::newRow("micro sign") << "\u00b5l" << Microliter;
    QTest::newRow("ascii micro") << "ul" << Microliter;
    // The Greek mu is a different code point from the micro sign, and the names hold just the
    // micro sign and the ASCII u.
    QTest::newRow("greek mu") << "\u03bcl" << InvalidUnit;
    QTest::newRow("cubic micro sign") << "\u00b5m\u00b3" << CubicMicrometer;
    QTest::newRow("cubic ascii micro") << "um\u00b3" << CubicMicrometer;
    // The plain gallon is the U.S. liquid one, while the plain pint below is the imperial one. The
    // other gallon and the other pint are reached by names that say "imp", "imperial" or "US".
    QTest::newRow("gallon") << "gallon" << GallonUSLiquid;
    QTest::newRow("gallons") << "gallons" << GallonUSLiquid;
    QTest::newRow("gal") << "gal" << GallonUSLiquid;
    QTest::newRow("imp gal") << "imp gal" << GallonImperial;
    QTest::newRow("imperial gallons") << "imperial gallons" << GallonImperial;
    // This is the catalogue's answer. The command-line converter lets the locale decide: in the C
    // locale test_cli.cpp expects "pint" to be the US liquid pint of 473.176 mL.
    QTest::newRow("pint") << "pint" << PintImperial;
    QTest::newRow("pints") << "pints" << PintImperial;
    QTest::newRow("p") << "p" << PintImperial;
    QTest::newRow("US pint") << "US pint" << PintUSLiquid;
    QTest::newRow("US p") << "US p" << PintUSLiquid;
    QTest::newRow("oz. fl.") << "oz. fl." << FluidOunce;
    QTest::newRow("fl oz") << "fl oz" << FluidOunce;
    QTest::newRow("tsps") << "tsps" << Teaspoon;
    QTest::newRow("tbsps") << "tbsps" << Tablespoon;
    QTest::newRow("cu in") << "cu in" << CubicInch;
    QTest::newRow("oil barrels") << "oil barrels" << OilBarrel;
    QTest::newRow("bbl") << "bbl" << OilBarrel;
}

void TestVolume::lookup()
{
    // Only length and area are consulted before volume, and neither holds these names.
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    // A new row should keep to names that length and area lack, or the reason given above no
    // longer covers it.
    CHECK_LOOKUP(volume(), name, id, ConverterLookup::WhenFound);
}

void TestVolume::conversion_data()
{
    conversionColumns();

    QTest::newRow("m\u00b3 to kl") << 1.0 << "m\u00b3" << "kl" << 1.0;
    // An empty target stands for the default unit, the kiloliter, which is exactly one cubic
    // meter.
    QTest::newRow("m\u00b3 to default") << 1.0 << "m\u00b3" << "" << 1.0;
    QTest::newRow("l to default") << 1.0 << "l" << "" << 0.001;
    // In doubles 0.001 / 1e-6 rounds to the next value above 1000, and the row states that value.
    // The tablespoon row below ends one step above 1 in the same way.
    QTest::newRow("l to ml") << 1.0 << "l" << "ml" << 1000.0000000000001;
    QTest::newRow("gal to l") << 1.0 << "gal" << "l" << 3.785411784;
    // The plain spoons are the metric ones of 5 and 15 mL, so three of one make one of the other.
    // The US spoons are separate units with "US" in their symbols.
    QTest::newRow("tsp to tbsp") << 3.0 << "tsp" << "tbsp" << 1.0000000000000002;
    QTest::newRow("cp to fl.oz.") << 1.0 << "cp" << "fl.oz." << 8.0;
    QTest::newRow("hl to l") << 1.0 << "hl" << "l" << 100.0;
    QTest::newRow("cm\u00b3 to ml") << 1.0 << "cm3" << "ml" << 1.0;
    // An oil barrel is 42 U.S. gallons: 42 * 3.785411784 = 158.987294928 liters.
    QTest::newRow("bbl to l") << 1.0 << "bbl" << "l" << 158.987294928;
    // Cubing multiplies the exponents by three, so the ends of the range lie 1e72 / 1e-72 = 1e144
    // apart.
    QTest::newRow("Ym\u00b3 to ym\u00b3") << 1.0 << "Ym\u00b3" << "ym\u00b3" << 1e144;
}

void TestVolume::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(volume(), number, from, to, expected);
}

void TestVolume::rendering_data()
{
    // No precision column is added here, so a row ends with the symbol text and the check is
    // called without a precision.
    renderingColumns();

    QTest::newRow("one teaspoon") << 1.0 << "tsp" << "1 teaspoon" << "1 tsp";
    QTest::newRow("teaspoons") << 2.0 << "tsp" << "2 teaspoons" << "2 tsp";
    // An amount below one still takes the plural; the singular is for exactly one, as in the
    // teaspoon row.
    QTest::newRow("fraction of a tablespoon") << 0.5 << "tbsp" << "0.5 tablespoons" << "0.5 tbsp";
    // The text names the kind of gallon even where the short name "gal" was asked for, so it
    // cannot be mistaken for the imperial one.
    QTest::newRow("gallon") << 1.0 << "gal" << "1 gallon (U.S. liquid)" << "1 gal";
    QTest::newRow("imperial gallons") << 2.5 << "imp gal" << "2.5 gallons (imperial)" << "2.5 imp gal";
    QTest::newRow("oil barrel") << 1.0 << "bbl" << "1 oil barrel" << "1 bbl";
    QTest::newRow("cubic feet") << 3.0 << "ft\u00b3" << "3 cubic feet" << "3 ft\u00b3";
    QTest::newRow("hectoliter") << 1.0 << "hl" << "1 hectoliter" << "1 hl";
}

void TestVolume::rendering()
{
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    CHECK_RENDERS(Value(number, volume().unit(unit)), text, symbolText);
}

void TestVolume::unitTexts_data()
{
    unitColumns();

    // The names come as singular, plural and symbol, then the other ways to write the cube.
    QTest::newRow("cubic yottameter") << CubicYottameter << "Ym\u00b3" << "cubic yottameters" << 1e72
                                      << "cubic yottameter;cubic yottameters;Ym\u00b3;Ym/-3;Ym^3;Ym3";
    QTest::newRow("cubic meter") << CubicMeter << "m\u00b3" << "cubic meters" << 1.0
                                 << "cubic meter;cubic meters;m\u00b3;m/-3;m^3;m3";
    QTest::newRow("cubic centimeter") << CubicCentimeter << "cm\u00b3" << "cubic centimeters" << 1e-6
                                      << "cubic centimeter;cubic centimeters;cm\u00b3;cm/-3;cm^3;cm3";
    // The ASCII u is accepted with the superscript three; the other three notations are listed
    // with the micro sign alone.
    QTest::newRow("cubic micrometer") << CubicMicrometer << "\u00b5m\u00b3" << "cubic micrometers" << 1e-18
                                      << "cubic micrometer;cubic micrometers;\u00b5m\u00b3;um\u00b3;\u00b5m/-3;"
                                         "\u00b5m^3;\u00b5m3";
    QTest::newRow("cubic yoctometer") << CubicYoctometer << "ym\u00b3" << "cubic yoctometers" << 1e-72
                                      << "cubic yoctometer;cubic yoctometers;ym\u00b3;ym/-3;ym^3;ym3";
    // A liter is 1e-3 cubic meters, so each liter multiplier is the prefix times 1e-3: yotta gives
    // 1e24 * 1e-3 = 1e21, and kilo gives 1.
    QTest::newRow("yottaliter") << Yottaliter << "Yl" << "yottaliters" << 1e21 << "yottaliter;yottaliters;Yl";
    QTest::newRow("kiloliter") << Kiloliter << "kl" << "kiloliters" << 1.0 << "kiloliter;kiloliters;kl";
    QTest::newRow("hectoliter") << Hectoliter << "hl" << "hectoliters" << 0.1 << "hectoliter;hectoliters;hl";
    QTest::newRow("decaliter") << Decaliter << "dal" << "decaliters" << 1e-2 << "decaliter;decaliters;dal";
    QTest::newRow("liter") << Liter << "l" << "liters" << 1e-3 << "liter;liters;l";
    QTest::newRow("milliliter") << Milliliter << "ml" << "milliliters" << 1e-6 << "milliliter;milliliters;ml";
    QTest::newRow("microliter") << Microliter << "\u00b5l" << "microliters" << 1e-9
                                << "microliter;microliters;\u00b5l;ul";
    QTest::newRow("yoctoliter") << Yoctoliter << "yl" << "yoctoliters" << 1e-27 << "yoctoliter;yoctoliters;yl";
    // The multiplier is the cube of the mile in meters, 1609.344. The singular name is expected
    // twice, at the head and again among the further spellings.
    QTest::newRow("cubic mile") << CubicMile << "mi\u00b3" << "cubic miles" << 4168181825.4405794
                                << "cubic mile;cubic miles;mi\u00b3;cubic mile;cubic mi;cu miles;cu mile;cu mi;"
                                   "mile\u00b3";
    QTest::newRow("fluid ounce") << FluidOunce << "fl.oz." << "fluid ounces" << 2.95735295625e-05
                                 << "fluid ounce;fluid ounces;fl.oz.;oz.fl.;oz. fl.;fl. oz.;fl oz;fluid ounce";
    // The description is singular, yet two of them render as "2 teaspoons" in rendering_data():
    // the text of an amount is not simply the description.
    QTest::newRow("teaspoon") << Teaspoon << "tsp" << "teaspoon" << 5e-06 << "teaspoon;teaspoons;tsp;tsps";
    QTest::newRow("tablespoon") << Tablespoon << "tbsp" << "tablespoon" << 1.5e-05
                                << "tablespoon;tablespoons;tbsp;tbsps";
    // An eighth of the imperial gallon: 0.00454609 / 8 = 0.00056826125. The bare names "pt",
    // "pint" and "p" belong to this unit, so the U.S. pint has to carry "US" in its short names.
    QTest::newRow("imperial pint") << PintImperial << "pt" << "pints (imperial)" << 0.00056826125
                                   << "pint (imperial);pints (imperial);pt;pint;pints;p";
    QTest::newRow("oil barrel") << OilBarrel << "bbl" << "oil barrels" << 0.158987294928
                                << "oil barrels;oil barrel;bbl";
    QTest::newRow("imperial gallon") << GallonImperial << "imp gal" << "gallons (imperial)" << 0.00454609
                                     << "gallon (imperial);gallons (imperial);imp gal;imp gallon;imp gallons;"
                                        "imperial gal;imperial gallon;imperial gallons";
    QTest::newRow("U.S. pint") << PintUSLiquid << "US pt" << "pints (U.S. liquid)" << 0.000473176473
                               << "pint (U.S. liquid);pints (U.S. liquid);US pt;US pint;US pints;US p";
}

void TestVolume::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    CHECK_UNIT(volume(), id, symbol, description, multiplier, names);
}

// No display is needed, as the guiless main creates a QCoreApplication. The moc output has to
// follow, since the class is defined in this source file.
QTEST_GUILESS_MAIN(TestVolume)
#include "test_volume.moc"
