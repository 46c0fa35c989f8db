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

static UnitCategory volume()
{
    return Converter().category(VolumeCategory);
}

void TestVolume::unitsInRegistrationOrder()
{
    checkHeader(VolumeCategory, QStringLiteral("Volume"), QStringLiteral("Volume"));
    const QStringList expected =
        QStringLiteral("Ym\u00b3|Zm\u00b3|Em\u00b3|Pm\u00b3|Tm\u00b3|Gm\u00b3|Mm\u00b3|km\u00b3|hm\u00b3|dam\u00b3|m\u00b3|"
                       "dm\u00b3|cm\u00b3|mm\u00b3|\u00b5m\u00b3|nm\u00b3|pm\u00b3|fm\u00b3|am\u00b3|zm\u00b3|ym\u00b3|"
                       "Yl|Zl|El|Pl|Tl|Gl|Ml|kl|hl|dal|l|dl|cl|ml|\u00b5l|nl|pl|fl|al|zl|yl|"
                       "ft\u00b3|in\u00b3|mi\u00b3|fl.oz.|cp|tsp|tbsp|gal|imp gal|pt|US pt|bbl|qt|US tsp|US tbsp")
            .split(QLatin1Char('|'));
    checkUnitOrder(volume(), expected, idRange(3000, 3049) + QList<int>{3052, 3050, 3053, 3051} + idRange(3054, 3056));
}

void TestVolume::defaultUnitIsNotTheFirstReferenceSizedUnit()
{
    // The cubic meter and the kiloliter both have the multiplier 1; the
    // kiloliter, registered later, is the default unit.
    checkCommonUnits(volume(), QStringLiteral("m\u00b3|kl|l|ml|fl.oz.|cp|tsp|tbsp|gal|pt").split(QLatin1Char('|')),
                     Kiloliter);
    checkSize(volume().unit(CubicMeter), 1.0, 1.0);
}

void TestVolume::lookup_data()
{
    lookupColumns();

    QTest::newRow("cm3") << "cm3" << int(CubicCentimeter);
    QTest::newRow("cm^3") << "cm^3" << int(CubicCentimeter);
    QTest::newRow("cm/-3") << "cm/-3" << int(CubicCentimeter);
    QTest::newRow("cm\u00b3") << "cm\u00b3" << int(CubicCentimeter);
    QTest::newRow("cc") << "cc" << int(InvalidUnit);
    QTest::newRow("square symbol") << "cm\u00b2" << int(InvalidUnit);
    QTest::newRow("liter") << "l" << int(Liter);
    QTest::newRow("capital L") << "L" << int(InvalidUnit);
    QTest::newRow("liters") << "liters" << int(Liter);
    QTest::newRow("kl") << "kl" << int(Kiloliter);
    QTest::newRow("micro sign") << "\u00b5l" << int(Microliter);
    QTest::newRow("ascii micro") << "ul" << int(Microliter);
    QTest::newRow("greek mu") << "\u03bcl" << int(InvalidUnit);
    QTest::newRow("cubic micro sign") << "\u00b5m\u00b3" << int(CubicMicrometer);
    QTest::newRow("cubic ascii micro") << "um\u00b3" << int(CubicMicrometer);
    QTest::newRow("gallon") << "gallon" << int(GallonUSLiquid);
    QTest::newRow("gallons") << "gallons" << int(GallonUSLiquid);
    QTest::newRow("gal") << "gal" << int(GallonUSLiquid);
    QTest::newRow("imp gal") << "imp gal" << int(GallonImperial);
    QTest::newRow("imperial gallons") << "imperial gallons" << int(GallonImperial);
    QTest::newRow("pint") << "pint" << int(PintImperial);
    QTest::newRow("pints") << "pints" << int(PintImperial);
    QTest::newRow("p") << "p" << int(PintImperial);
    QTest::newRow("US pint") << "US pint" << int(PintUSLiquid);
    QTest::newRow("US p") << "US p" << int(PintUSLiquid);
    QTest::newRow("oz. fl.") << "oz. fl." << int(FluidOunce);
    QTest::newRow("fl oz") << "fl oz" << int(FluidOunce);
    QTest::newRow("tsps") << "tsps" << int(Teaspoon);
    QTest::newRow("tbsps") << "tbsps" << int(Tablespoon);
    QTest::newRow("cu in") << "cu in" << int(CubicInch);
    QTest::newRow("oil barrels") << "oil barrels" << int(OilBarrel);
    QTest::newRow("bbl") << "bbl" << int(OilBarrel);
}

void TestVolume::lookup()
{
    // Only length and area are consulted before volume, and neither holds these names.
    checkLookup(volume(), ConverterLookup::WhenFound);
}

void TestVolume::conversion_data()
{
    conversionColumns();

    QTest::newRow("m\u00b3 to kl") << 1.0 << "m\u00b3" << "kl" << 1.0;
    QTest::newRow("m\u00b3 to default") << 1.0 << "m\u00b3" << "" << 1.0;
    QTest::newRow("l to default") << 1.0 << "l" << "" << 0.001;
    QTest::newRow("l to ml") << 1.0 << "l" << "ml" << 1000.0000000000001;
    QTest::newRow("gal to l") << 1.0 << "gal" << "l" << 3.785411784;
    QTest::newRow("tsp to tbsp") << 3.0 << "tsp" << "tbsp" << 1.0000000000000002;
    QTest::newRow("cp to fl.oz.") << 1.0 << "cp" << "fl.oz." << 8.0;
    QTest::newRow("hl to l") << 1.0 << "hl" << "l" << 100.0;
    QTest::newRow("cm\u00b3 to ml") << 1.0 << "cm3" << "ml" << 1.0;
    QTest::newRow("bbl to l") << 1.0 << "bbl" << "l" << 158.987294928;
    QTest::newRow("Ym\u00b3 to ym\u00b3") << 1.0 << "Ym\u00b3" << "ym\u00b3" << 1e144;
}

void TestVolume::conversion()
{
    checkConversion(volume());
}

void TestVolume::rendering_data()
{
    renderingColumns();

    QTest::newRow("one teaspoon") << 1.0 << "tsp" << "1 teaspoon" << "1 tsp";
    QTest::newRow("teaspoons") << 2.0 << "tsp" << "2 teaspoons" << "2 tsp";
    QTest::newRow("fraction of a tablespoon") << 0.5 << "tbsp" << "0.5 tablespoons" << "0.5 tbsp";
    QTest::newRow("gallon") << 1.0 << "gal" << "1 gallon (U.S. liquid)" << "1 gal";
    QTest::newRow("imperial gallons") << 2.5 << "imp gal" << "2.5 gallons (imperial)" << "2.5 imp gal";
    QTest::newRow("oil barrel") << 1.0 << "bbl" << "1 oil barrel" << "1 bbl";
    QTest::newRow("cubic feet") << 3.0 << "ft\u00b3" << "3 cubic feet" << "3 ft\u00b3";
    QTest::newRow("hectoliter") << 1.0 << "hl" << "1 hectoliter" << "1 hl";
}

void TestVolume::rendering()
{
    checkRendering(volume());
}

void TestVolume::unitTexts_data()
{
    unitColumns();

    QTest::newRow("cubic yottameter") << 3000 << "Ym\u00b3" << "cubic yottameters" << 1e72
                                      << "cubic yottameter;cubic yottameters;Ym\u00b3;Ym/-3;Ym^3;Ym3";
    QTest::newRow("cubic meter") << 3010 << "m\u00b3" << "cubic meters" << 1.0
                                 << "cubic meter;cubic meters;m\u00b3;m/-3;m^3;m3";
    QTest::newRow("cubic centimeter") << 3012 << "cm\u00b3" << "cubic centimeters" << 1e-6
                                      << "cubic centimeter;cubic centimeters;cm\u00b3;cm/-3;cm^3;cm3";
    QTest::newRow("cubic micrometer") << 3014 << "\u00b5m\u00b3" << "cubic micrometers" << 1e-18
                                      << "cubic micrometer;cubic micrometers;\u00b5m\u00b3;um\u00b3;\u00b5m/-3;"
                                         "\u00b5m^3;\u00b5m3";
    QTest::newRow("cubic yoctometer") << 3020 << "ym\u00b3" << "cubic yoctometers" << 1e-72
                                      << "cubic yoctometer;cubic yoctometers;ym\u00b3;ym/-3;ym^3;ym3";
    QTest::newRow("yottaliter") << 3021 << "Yl" << "yottaliters" << 1e21 << "yottaliter;yottaliters;Yl";
    QTest::newRow("kiloliter") << 3028 << "kl" << "kiloliters" << 1.0 << "kiloliter;kiloliters;kl";
    QTest::newRow("hectoliter") << 3029 << "hl" << "hectoliters" << 0.1 << "hectoliter;hectoliters;hl";
    QTest::newRow("decaliter") << 3030 << "dal" << "decaliters" << 1e-2 << "decaliter;decaliters;dal";
    QTest::newRow("liter") << 3031 << "l" << "liters" << 1e-3 << "liter;liters;l";
    QTest::newRow("milliliter") << 3034 << "ml" << "milliliters" << 1e-6 << "milliliter;milliliters;ml";
    QTest::newRow("microliter") << 3035 << "\u00b5l" << "microliters" << 1e-9 << "microliter;microliters;\u00b5l;ul";
    QTest::newRow("yoctoliter") << 3041 << "yl" << "yoctoliters" << 1e-27 << "yoctoliter;yoctoliters;yl";
    QTest::newRow("cubic mile") << 3044 << "mi\u00b3" << "cubic miles" << 4168181825.4405794
                                << "cubic mile;cubic miles;mi\u00b3;cubic mile;cubic mi;cu miles;cu mile;cu mi;"
                                   "mile\u00b3";
    QTest::newRow("fluid ounce") << 3045 << "fl.oz." << "fluid ounces" << 2.95735295625e-05
                                 << "fluid ounce;fluid ounces;fl.oz.;oz.fl.;oz. fl.;fl. oz.;fl oz;fluid ounce";
    QTest::newRow("teaspoon") << 3047 << "tsp" << "teaspoon" << 5e-06 << "teaspoon;teaspoons;tsp;tsps";
    QTest::newRow("tablespoon") << 3048 << "tbsp" << "tablespoon" << 1.5e-05 << "tablespoon;tablespoons;tbsp;tbsps";
    QTest::newRow("imperial pint") << 3050 << "pt" << "pints (imperial)" << 0.00056826125
                                   << "pint (imperial);pints (imperial);pt;pint;pints;p";
    QTest::newRow("oil barrel") << 3051 << "bbl" << "oil barrels" << 0.158987294928 << "oil barrels;oil barrel;bbl";
    QTest::newRow("imperial gallon") << 3052 << "imp gal" << "gallons (imperial)" << 0.00454609
                                     << "gallon (imperial);gallons (imperial);imp gal;imp gallon;imp gallons;"
                                        "imperial gal;imperial gallon;imperial gallons";
    QTest::newRow("U.S. pint") << 3053 << "US pt" << "pints (U.S. liquid)" << 0.000473176473
                               << "pint (U.S. liquid);pints (U.S. liquid);US pt;US pint;US pints;US p";
}

void TestVolume::unitTexts()
{
    checkUnit(volume());
}

QTEST_GUILESS_MAIN(TestVolume)
#include "test_volume.moc"
