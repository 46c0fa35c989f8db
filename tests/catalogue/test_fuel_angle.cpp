/*
 * Checks two categories side by side, fuel efficiency and angle, by giving the tables a category
 * column and looking the category up in each run. Angles convert by plain factors, but fuel
 * efficiency mixes volume per distance with distance per volume, so its conversions divide into a
 * constant instead of multiplying. That makes zero and infinity real cases: infinite consumption
 * is a row of the conversion table, and zero amounts have a test of their own. Lookup is checked
 * twice, within the category and across the whole converter, since the two can give different
 * answers.
 */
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

    // Used both as the complete list and as the list of common units, because every fuel
    // efficiency unit is a common one. A unit added to the category but not to its common units
    // would need two separate lists.
    const QStringList fuel{"l/100 km", "mpg", "mpg (imperial)", "kmpl"};
    QTest::newRow("fuel efficiency") << FuelEfficiencyCategory << "Fuel Efficiency" << fuel
                                     << QList<UnitId>{LiterPer100Kilometers, MilePerUsGallon, MilePerImperialGallon,
                                                      KilometerPerLiter}
                                     << fuel << LiterPer100Kilometers;
    // The gradian is in the full list but missing from the common ones, so this row tells the two
    // lists apart.
    QTest::newRow("angle") << AngleCategory << "Angle" << QStringList{"\u00b0", "rad", "grad", "'", "\""}
                           << QList<UnitId>{Degree, Radian, Gradian, AngleMinute, AngleSecond}
                           << QStringList{"\u00b0", "rad", "'", "\""}
                           << Degree;
}

void TestFuelAngle::units()
{
    QFETCH(CategoryId, category);
    QFETCH(QString, name);
    QFETCH(QStringList, units);
    QFETCH(QList<UnitId>, ids);
    QFETCH(QStringList, common);
    QFETCH(UnitId, defaultUnit);
    // The name is passed twice because both of the category's header texts are the same for these
    // two categories.
    CHECK_CATEGORY(category, name, name, units, ids, common, defaultUnit);
}

void TestFuelAngle::unitTexts_data()
{
    // The columns are declared here one by one because each row also carries a category and three
    // rendered amounts. Values streamed into a row go by position, so a new column has to be added
    // at the same place in every row.
    QTest::addColumn<CategoryId>("category");
    QTest::addColumn<UnitId>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("one");      // 1 with the integer template
    QTest::addColumn<QString>("two");      // 2 with the integer template
    QTest::addColumn<QString>("fraction"); // 1.5 with the real template
    // One of the unit, expressed in the category's default unit: liters per 100 kilometers or
    // degrees.
    QTest::addColumn<double>("inDefault");

    const CategoryId fuel = FuelEfficiencyCategory;
    const CategoryId angle = AngleCategory;
    // The plural for every count.
    QTest::newRow("l/100 km") << fuel << LiterPer100Kilometers << "l/100 km" << "liters per 100 kilometers"
                              << "liters per 100 kilometers;l/100 km;L/100 km" << "1 liters per 100 kilometers"
                              << "2 liters per 100 kilometers" << "1.5 liters per 100 kilometers" << 1.0;
    // One mile per 3.785411784 liters is 3.785411784 / 1.609344 * 100 = 235.2146 liters per 100
    // kilometers. The same number is the constant that the conversions divide into.
    QTest::newRow("mpg") << fuel << MilePerUsGallon << "mpg" << "miles per US gallon"
                         << "mile per US gallon;miles per US gallon;mpg" << "1 mile per US gallon"
                         << "2 miles per US gallon" << "1.5 miles per US gallon" << 235.21458333333334;
    // The larger gallon of 4.54609 liters gives 4.54609 / 1.609344 * 100 = 282.4809. The names
    // hold two short forms besides the symbol, and the string is continued on the next line
    // without a break in the list.
    QTest::newRow("mpg (imperial)") << fuel << MilePerImperialGallon << "mpg (imperial)"
                                    << "miles per imperial gallon"
                                    << "mile per imperial gallon;miles per imperial gallon;mpg (imperial);imp mpg;"
                                       "mpg (imp)"
                                    << "1 mile per imperial gallon" << "2 miles per imperial gallon"
                                    << "1.5 miles per imperial gallon" << 282.48093633182214;
    // One kilometer per liter needs 100 liters for 100 kilometers, so the constant for this unit
    // is exactly 100.
    QTest::newRow("kmpl") << fuel << KilometerPerLiter << "kmpl" << "kilometers per liter"
                          << "kilometer per liter;kilometers per liter;kmpl;km/l" << "1 kilometer per liter"
                          << "2 kilometers per liter" << "1.5 kilometers per liter" << 100.0;
    QTest::newRow("degree") << angle << Degree << "\u00b0" << "degrees" << "deg;degree;degrees;\u00b0"
                            << "1 degree" << "2 degrees" << "1.5 degrees" << 1.0;
    QTest::newRow("radian") << angle << Radian << "rad" << "radians" << "rad;radian;radians" << "1 radian"
                            << "2 radians" << "1.5 radians" << 57.29577951308232;
    // A right angle has 100 gradians, so one is 90 / 100 = 0.9 degrees.
    QTest::newRow("gradian") << angle << Gradian << "grad" << "gradians" << "grad;gradian;gradians;grade;gon"
                             << "1 gradian" << "2 gradians" << "1.5 gradians" << 0.9;
    // The description "arc minutes" is deliberately absent from the names; a row in lookup_data()
    // expects it to find nothing. The size is 1/60 degree.
    QTest::newRow("arc minute") << angle << AngleMinute << "'" << "arc minutes"
                                << "minute of arc;MOA;arcminute;minute;'" << "1 arc minute" << "2 arc minutes"
                                << "1.5 arc minutes" << 0.016666666666666666;
    // 1/3600 degree. The symbol is a double quotation mark, which the length category also claims
    // for the inch.
    QTest::newRow("arc second") << angle << AngleSecond << "\"" << "arc seconds"
                                << "second of arc;arcsecond;second;\"" << "1 arc second" << "2 arc seconds"
                                << "1.5 arc seconds" << 0.0002777777777777778;
}

void TestFuelAngle::unitTexts()
{
    QFETCH(CategoryId, category);
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, names);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, fraction);
    QFETCH(double, inDefault);
    const UnitCategory units = Converter().category(category);
    // Fetched by id and not by name, so a faulty name list fails in the text check alone and does
    // not hide the other results.
    const Unit unit = units.unit(id);
    CHECK_UNIT_TEXTS(units, unit, symbol, description, names);
    CHECK_AMOUNTS(unit, one, two, fraction);
    CHECK_SIZE(unit, 1.0, inDefault);
}

void TestFuelAngle::lookup_data()
{
    QTest::addColumn<CategoryId>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<UnitId>("id"); // InvalidUnit where the name finds nothing
    QTest::addColumn<UnitId>("anywhere"); // what the converter finds across all categories

    const CategoryId fuel = FuelEfficiencyCategory;
    const CategoryId angle = AngleCategory;
    QTest::newRow("L/100 km") << fuel << "L/100 km" << LiterPer100Kilometers << LiterPer100Kilometers;
    // Names are matched with their spaces, so leaving one out finds nothing, neither in the
    // category nor anywhere else.
    QTest::newRow("no space") << fuel << "l/100km" << InvalidUnit << InvalidUnit;
    QTest::newRow("imp mpg") << fuel << "imp mpg" << MilePerImperialGallon << MilePerImperialGallon;
    QTest::newRow("km/l") << fuel << "km/l" << KilometerPerLiter << KilometerPerLiter;
    QTest::newRow("MOA") << angle << "MOA" << AngleMinute << AngleMinute;
    QTest::newRow("gon") << angle << "gon" << Gradian << Gradian;
    QTest::newRow("grade") << angle << "grade" << Gradian << Gradian;
    QTest::newRow("deg") << angle << "deg" << Degree << Degree;
    QTest::newRow("arc minutes is only the description") << angle << "arc minutes" << InvalidUnit
                                                          << InvalidUnit;
    // Length is searched first.
    QTest::newRow("quotation mark") << angle << "\"" << AngleSecond << Inch;
}

void TestFuelAngle::lookup()
{
    QFETCH(CategoryId, category);
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    QFETCH(UnitId, anywhere);
    CHECK_FOUND_IN(Converter().category(category), name, id);
    // The same name is put to the whole catalogue. It normally gives the unit found in the
    // category, but a category searched earlier may own the name, as the quotation mark row shows.
    CHECK_CONVERTER_ANSWERS(name, anywhere);
}

void TestFuelAngle::conversion_data()
{
    // Comes before the shared columns, so the category is the first value in each row.
    QTest::addColumn<CategoryId>("category");
    conversionColumns();

    const CategoryId fuel = FuelEfficiencyCategory;
    const CategoryId angle = AngleCategory;
    // Converting out of the default divides the constant by the amount: 235.2146 / 10 = 23.5215.
    // Doubling the consumption halves the miles, which a plain multiplier could not express.
    QTest::newRow("10 l/100 km in mpg") << fuel << 10.0 << "l/100 km" << "mpg" << 23.521458333333335;
    QTest::newRow("10 l/100 km in mpg (imperial)") << fuel << 10.0 << "l/100 km" << "mpg (imperial)"
                                                   << 28.248093633182215;
    QTest::newRow("10 l/100 km in kmpl") << fuel << 10.0 << "l/100 km" << "kmpl" << 10.0;
    QTest::newRow("10 l/100 km in l/100 km") << fuel << 10.0 << "l/100 km" << "l/100 km" << 10.0;
    // The way back uses the same division, 235.2146 / 30 = 7.8405.
    QTest::newRow("30 mpg in l/100 km") << fuel << 30.0 << "mpg" << "l/100 km" << 7.840486111111111;
    // Goes through the default unit: 30 mpg is 7.8405 liters per 100 kilometers, and 282.4809 /
    // 7.8405 = 36.0285.
    QTest::newRow("30 mpg in mpg (imperial)") << fuel << 30.0 << "mpg" << "mpg (imperial)" << 36.028497765145644;
    // 100 / (235.215 / 30), through liters per 100 kilometers.
    QTest::newRow("30 mpg in kmpl") << fuel << 30.0 << "mpg" << "kmpl" << 12.75431122290816;
    // A finite constant divided by infinity is 0, so a vehicle with endless consumption gets no
    // distance from its fuel.
    QTest::newRow("infinite consumption in mpg") << fuel << std::numeric_limits<double>::infinity() << "l/100 km"
                                                 << "mpg" << 0.0;
    // 100 / -10 = -10: the sign survives the division, and negative amounts are converted like
    // others.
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
    QFETCH(CategoryId, category);
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(Converter().category(category), number, from, to, expected);
}

// Lists the three distance-per-volume units. The default unit has no row because it is the other
// end of both conversions in the test.
void TestFuelAngle::zeroFuelEfficiency_data()
{
    QTest::addColumn<UnitId>("unit");
    QTest::newRow("mpg") << MilePerUsGallon;
    QTest::newRow("mpg (imperial)") << MilePerImperialGallon;
    QTest::newRow("kmpl") << KilometerPerLiter;
}

void TestFuelAngle::zeroFuelEfficiency()
{
    QFETCH(UnitId, unit);
    const double inf = std::numeric_limits<double>::infinity();
    const Converter converter;
    const UnitCategory fuel = converter.category(FuelEfficiencyCategory);

    // Zero distance per volume means unlimited consumption. The result has to be a valid value
    // holding infinity, not an invalid one, so the validity is checked before the number.
    const Value consumption = converter.convert(Value(0.0, fuel.unit(unit)), LiterPer100Kilometers);
    QVERIFY(consumption.isValid());
    COMPARE_NUMBER(consumption.number(), inf);
    // The reverse case: no consumption at all means an unlimited distance, so zero gives infinity
    // in this direction as well.
    COMPARE_NUMBER(converter.convert(Value(0.0, fuel.unit(LiterPer100Kilometers)), unit).number(), inf);
}

QTEST_GUILESS_MAIN(TestFuelAngle)
#include "test_fuel_angle.moc"
