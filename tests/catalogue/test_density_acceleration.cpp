#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestDensityAcceleration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categories_data();
    void categories();
    void unusedIdentifier();
    void lookup_data();
    void lookup();
    void unitTexts_data();
    void unitTexts();
    void conversion_data();
    void conversion();
    void rendering_data();
    void rendering();
};

static QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

void TestDensityAcceleration::categories_data()
{
    categoryColumns();

    QTest::newRow("density") << int(DensityCategory) << "Density"
                             << words("kg/m\u00b3 kg/l g/l g/ml oz/in\u00b3 oz/ft\u00b3 lb/in\u00b3 lb/ft\u00b3 lb/yd\u00b3")
                             << QList<int>{13010, 13021, 13022, 13023, 13024, 13025, 13027, 13028, 13029}
                             << words("kg/m\u00b3 kg/l oz/ft\u00b3") << int(KilogramPerCubicMeter);
    QTest::newRow("acceleration") << int(AccelerationCategory) << "Acceleration" << words("m/s\u00b2 ft/s\u00b2 g")
                                  << QList<int>{14000, 14001, 14002} << words("m/s\u00b2 ft/s\u00b2")
                                  << int(MeterPerSecondSquared);
}

void TestDensityAcceleration::categories()
{
    checkCategory();
}

void TestDensityAcceleration::unusedIdentifier()
{
    // The density block skips 13026.
    QVERIFY(Converter().category(DensityCategory).unit(UnitId(13026)).isNull());
    QVERIFY(Converter().unit(UnitId(13026)).isNull());
}

void TestDensityAcceleration::lookup_data()
{
    categoryColumn();
    lookupColumns();

    const int density = DensityCategory;
    const int acceleration = AccelerationCategory;
    QTest::newRow("kg/m\u00b3") << density << "kg/m\u00b3" << int(KilogramPerCubicMeter);
    QTest::newRow("no kg/m3") << density << "kg/m3" << int(InvalidUnit);
    QTest::newRow("kilograms per liter") << density << "kilograms per liter" << int(KilogramPerLiter);
    QTest::newRow("g/l") << density << "g/l" << int(GramPerLiter);
    QTest::newRow("upper-case G/L") << density << "G/L" << int(InvalidUnit);
    QTest::newRow("lb/yd\u00b3") << density << "lb/yd\u00b3" << int(PoundPerCubicYard);
    QTest::newRow("g") << acceleration << "g" << int(StandardGravity);
    QTest::newRow("upper-case G") << acceleration << "G" << int(InvalidUnit);
    QTest::newRow("standard gravity") << acceleration << "standard gravity" << int(StandardGravity);
    QTest::newRow("plural text is no name") << acceleration << "times standard gravity" << int(InvalidUnit);
    QTest::newRow("m/s\u00b2") << acceleration << "m/s\u00b2" << int(MeterPerSecondSquared);
    QTest::newRow("m/s2") << acceleration << "m/s2" << int(MeterPerSecondSquared);
    QTest::newRow("m/s^2") << acceleration << "m/s^2" << int(MeterPerSecondSquared);
    QTest::newRow("no sec form") << acceleration << "m/sec2" << int(InvalidUnit);
    QTest::newRow("ft/s^2") << acceleration << "ft/s^2" << int(FootPerSecondSquared);
}

void TestDensityAcceleration::lookup()
{
    checkLookup(rowCategory());
}

void TestDensityAcceleration::unitTexts_data()
{
    unitColumns();

    QTest::newRow("kg/m\u00b3") << 13010 << "kg/m\u00b3" << "kilograms per cubic meter" << 1.0
                                << "kilogram per cubic meter;kilograms per cubic meter;kg/m\u00b3";
    QTest::newRow("g/l") << 13022 << "g/l" << "grams per liter" << 1.0 << "gram per liter;grams per liter;g/l";
    QTest::newRow("oz/ft\u00b3") << 13025 << "oz/ft\u00b3" << "ounces per cubic foot" << 1.0011539608725086
                                 << "ounce per cubic foot;ounces per cubic foot;oz/ft\u00b3";
    QTest::newRow("lb/yd\u00b3") << 13029 << "lb/yd\u00b3" << "pounds per cubic yard" << 0.5932764212577829
                                 << "pound per cubic yard;pounds per cubic yard;lb/yd\u00b3";
    QTest::newRow("ft/s\u00b2") << 14001 << "ft/s\u00b2" << "feet per second squared" << 0.3048
                                << "foot per second squared;feet per second squared;ft/s\u00b2;ft/s2;ft/s^2";
    QTest::newRow("standard gravity") << 14002 << "g" << "standard gravity" << 9.80665 << "standard gravity;g";
}

void TestDensityAcceleration::unitTexts()
{
    checkUnit(rowUnitCategory());
}

void TestDensityAcceleration::conversion_data()
{
    conversionByIdColumns();

    QTest::newRow("kg/l to kg/m\u00b3") << 1.0 << int(KilogramPerLiter) << int(KilogramPerCubicMeter) << 1000.0;
    QTest::newRow("g/ml to kg/l") << 1.0 << int(GramPerMilliliter) << int(KilogramPerLiter) << 1.0;
    QTest::newRow("g/l to kg/m\u00b3") << 1.0 << int(GramPerLiter) << int(KilogramPerCubicMeter) << 1.0;
    QTest::newRow("lb/in\u00b3 to oz/in\u00b3") << 1.0 << int(PoundPerCubicInch) << int(OuncePerCubicInch)
                                                << 16.0;
    QTest::newRow("g to m/s\u00b2") << 1.0 << int(StandardGravity) << int(MeterPerSecondSquared) << 9.80665;
    QTest::newRow("g to ft/s\u00b2") << 1.0 << int(StandardGravity) << int(FootPerSecondSquared)
                                     << 32.17404855643044;
}

void TestDensityAcceleration::conversion()
{
    // By identifier: across the catalogue "g" names the gram of mass.
    checkConversionById();
}

void TestDensityAcceleration::rendering_data()
{
    renderingByIdColumns();

    QTest::newRow("one standard gravity") << 1.0 << int(StandardGravity) << "1 standard gravity" << "1 g";
    QTest::newRow("two standard gravities") << 2.0 << int(StandardGravity) << "2 times standard gravity" << "2 g";
    QTest::newRow("real standard gravity") << 0.5 << int(StandardGravity) << "0.5 times standard gravity"
                                           << "0.5 g";
    QTest::newRow("one foot per second squared") << 1.0 << int(FootPerSecondSquared) << "1 foot per second squared"
                                                 << "1 ft/s\u00b2";
    QTest::newRow("kilograms per cubic meter") << 2.5 << int(KilogramPerCubicMeter)
                                               << "2.5 kilograms per cubic meter" << "2.5 kg/m\u00b3";
}

void TestDensityAcceleration::rendering()
{
    checkRenderingById();
}

QTEST_GUILESS_MAIN(TestDensityAcceleration)
#include "test_density_acceleration.moc"
