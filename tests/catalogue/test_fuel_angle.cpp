#include "support/catalogue_checks.h"

#include <limits>

using namespace Tallimo;
using namespace CatalogueChecks;

class TestFuelAngle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void units_data();
    void units();
    void unitTexts_data();
    void unitTexts();
    void lookup_data();
    void lookup();
    void conversion_data();
    void conversion();
    void zeroFuelEfficiency_data();
    void zeroFuelEfficiency();
};

void TestFuelAngle::units_data()
{
    categoryColumns();

    const QStringList fuel{"l/100 km", "mpg", "mpg (imperial)", "kmpl"};
    QTest::newRow("fuel efficiency") << int(FuelEfficiencyCategory) << "Fuel Efficiency" << fuel
                                     << QList<int>{12000, 12001, 12002, 12003} << fuel << int(LiterPer100Kilometers);
    QTest::newRow("angle") << int(AngleCategory) << "Angle" << QStringList{"\u00b0", "rad", "grad", "'", "\""}
                           << QList<int>{16000, 16001, 16002, 16003, 16004} << QStringList{"\u00b0", "rad", "'", "\""}
                           << int(Degree);
}

void TestFuelAngle::units()
{
    checkCategory();
}

void TestFuelAngle::unitTexts_data()
{
    categoryColumn();
    unitTextAndSizeColumns(); // inDefault: 1 of the unit, in the default unit

    const int fuel = FuelEfficiencyCategory;
    const int angle = AngleCategory;
    // The plural for every count.
    QTest::newRow("l/100 km") << fuel << int(LiterPer100Kilometers) << "l/100 km" << "liters per 100 kilometers"
                              << "liters per 100 kilometers;l/100 km;L/100 km" << "1 liters per 100 kilometers"
                              << "2 liters per 100 kilometers" << "1.5 liters per 100 kilometers" << 1.0;
    QTest::newRow("mpg") << fuel << int(MilePerUsGallon) << "mpg" << "miles per US gallon"
                         << "mile per US gallon;miles per US gallon;mpg" << "1 mile per US gallon"
                         << "2 miles per US gallon" << "1.5 miles per US gallon" << 235.21458333333334;
    QTest::newRow("mpg (imperial)") << fuel << int(MilePerImperialGallon) << "mpg (imperial)"
                                    << "miles per imperial gallon"
                                    << "mile per imperial gallon;miles per imperial gallon;mpg (imperial);imp mpg;"
                                       "mpg (imp)"
                                    << "1 mile per imperial gallon" << "2 miles per imperial gallon"
                                    << "1.5 miles per imperial gallon" << 282.48093633182214;
    QTest::newRow("kmpl") << fuel << int(KilometerPerLiter) << "kmpl" << "kilometers per liter"
                          << "kilometer per liter;kilometers per liter;kmpl;km/l" << "1 kilometer per liter"
                          << "2 kilometers per liter" << "1.5 kilometers per liter" << 100.0;
    QTest::newRow("degree") << angle << int(Degree) << "\u00b0" << "degrees" << "deg;degree;degrees;\u00b0"
                            << "1 degree" << "2 degrees" << "1.5 degrees" << 1.0;
    QTest::newRow("radian") << angle << int(Radian) << "rad" << "radians" << "rad;radian;radians" << "1 radian"
                            << "2 radians" << "1.5 radians" << 57.29577951308232;
    QTest::newRow("gradian") << angle << int(Gradian) << "grad" << "gradians" << "grad;gradian;gradians;grade;gon"
                             << "1 gradian" << "2 gradians" << "1.5 gradians" << 0.9;
    QTest::newRow("arc minute") << angle << int(AngleMinute) << "'" << "arc minutes"
                                << "minute of arc;MOA;arcminute;minute;'" << "1 arc minute" << "2 arc minutes"
                                << "1.5 arc minutes" << 0.016666666666666666;
    QTest::newRow("arc second") << angle << int(AngleSecond) << "\"" << "arc seconds"
                                << "second of arc;arcsecond;second;\"" << "1 arc second" << "2 arc seconds"
                                << "1.5 arc seconds" << 0.0002777777777777778;
}

void TestFuelAngle::unitTexts()
{
    checkUnitTextsAndSize(rowCategory());
}

void TestFuelAngle::lookup_data()
{
    categoryColumn();
    lookupAnywhereColumns();

    const int fuel = FuelEfficiencyCategory;
    const int angle = AngleCategory;
    QTest::newRow("L/100 km") << fuel << "L/100 km" << int(LiterPer100Kilometers) << int(LiterPer100Kilometers);
    QTest::newRow("no space") << fuel << "l/100km" << int(InvalidUnit) << int(InvalidUnit);
    QTest::newRow("imp mpg") << fuel << "imp mpg" << int(MilePerImperialGallon) << int(MilePerImperialGallon);
    QTest::newRow("km/l") << fuel << "km/l" << int(KilometerPerLiter) << int(KilometerPerLiter);
    QTest::newRow("MOA") << angle << "MOA" << int(AngleMinute) << int(AngleMinute);
    QTest::newRow("gon") << angle << "gon" << int(Gradian) << int(Gradian);
    QTest::newRow("grade") << angle << "grade" << int(Gradian) << int(Gradian);
    QTest::newRow("deg") << angle << "deg" << int(Degree) << int(Degree);
    QTest::newRow("arc minutes is only the description") << angle << "arc minutes" << int(InvalidUnit)
                                                          << int(InvalidUnit);
    // Length is searched first.
    QTest::newRow("quotation mark") << angle << "\"" << int(AngleSecond) << int(Inch);
}

void TestFuelAngle::lookup()
{
    checkLookupAnywhere(rowCategory());
}

void TestFuelAngle::conversion_data()
{
    categoryColumn();
    conversionColumns();

    const int fuel = FuelEfficiencyCategory;
    const int angle = AngleCategory;
    QTest::newRow("10 l/100 km in mpg") << fuel << 10.0 << "l/100 km" << "mpg" << 23.521458333333335;
    QTest::newRow("10 l/100 km in mpg (imperial)") << fuel << 10.0 << "l/100 km" << "mpg (imperial)" << 28.248093633182215;
    QTest::newRow("10 l/100 km in kmpl") << fuel << 10.0 << "l/100 km" << "kmpl" << 10.0;
    QTest::newRow("10 l/100 km in l/100 km") << fuel << 10.0 << "l/100 km" << "l/100 km" << 10.0;
    QTest::newRow("30 mpg in l/100 km") << fuel << 30.0 << "mpg" << "l/100 km" << 7.840486111111111;
    QTest::newRow("30 mpg in mpg (imperial)") << fuel << 30.0 << "mpg" << "mpg (imperial)" << 36.028497765145644;
    // 100 / (235.215 / 30), through liters per 100 kilometers.
    QTest::newRow("30 mpg in kmpl") << fuel << 30.0 << "mpg" << "kmpl" << 12.75431122290816;
    QTest::newRow("infinite consumption in mpg") << fuel << std::numeric_limits<double>::infinity() << "l/100 km"
                                                 << "mpg" << 0.0;
    QTest::newRow("-10 kmpl in l/100 km") << fuel << -10.0 << "kmpl" << "l/100 km" << -10.0;
    QTest::newRow("pi rad in degrees") << angle << 3.141592653589793 << "rad" << "\u00b0" << 180.0;
    QTest::newRow("1 rad in degrees") << angle << 1.0 << "rad" << "\u00b0" << 57.29577951308232;
    QTest::newRow("180 degrees in rad") << angle << 180.0 << "\u00b0" << "rad" << 3.141592653589793;
    QTest::newRow("100 grad in degrees") << angle << 100.0 << "grad" << "\u00b0" << 90.0;
    QTest::newRow("60 arc minutes in degrees") << angle << 60.0 << "'" << "\u00b0" << 1.0;
    QTest::newRow("3600 arc seconds in degrees") << angle << 3600.0 << "\"" << "\u00b0" << 1.0;
}

void TestFuelAngle::conversion()
{
    checkConversion(rowCategory());
}

void TestFuelAngle::zeroFuelEfficiency_data()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("mpg") << int(MilePerUsGallon);
    QTest::newRow("mpg (imperial)") << int(MilePerImperialGallon);
    QTest::newRow("kmpl") << int(KilometerPerLiter);
}

void TestFuelAngle::zeroFuelEfficiency()
{
    QFETCH(int, unit);
    const double inf = std::numeric_limits<double>::infinity();
    const Converter converter;
    const UnitCategory fuel = converter.category(FuelEfficiencyCategory);

    const Value consumption = converter.convert(Value(0.0, fuel.unit(UnitId(unit))), LiterPer100Kilometers);
    QVERIFY(consumption.isValid());
    CHECK_NUMBER(consumption.number(), inf);
    CHECK_NUMBER(converter.convert(Value(0.0, fuel.unit(LiterPer100Kilometers)), UnitId(unit)).number(), inf);
}

QTEST_GUILESS_MAIN(TestFuelAngle)
#include "test_fuel_angle.moc"
