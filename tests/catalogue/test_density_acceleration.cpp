/*
 * Checks the density and acceleration units of the catalogue: which units each category holds, the
 * names that find them, their multipliers, conversions and printed amounts. Except for the one
 * check of an unused identifier, the work is table-driven: a slot ending in _data fills rows, and
 * QtTest then runs the slot of the same base name once per row. That slot reads the row with
 * QFETCH and hands it to a shared checking macro. Columns have to be declared before the rows, and
 * the values streamed into a row must follow their order and types.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestDensityAcceleration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest pairs these slots by name alone, so renaming one of a pair without the other leaves
    // its QFETCH calls with no data to read.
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

// Splits at each single space and keeps empty parts, so a doubled space would add an empty symbol
// to the expected list. It suits symbols, which hold no spaces, but not names such as "grams per
// liter".
static QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

void TestDensityAcceleration::categories_data()
{
    categoryColumns();

    // The symbols and the identifiers are parallel lists of nine in the same order: the third
    // symbol, g/l, belongs to GramPerLiter. A unit added to one list needs its partner at the same
    // position in the other.
    QTest::newRow("density") << DensityCategory << "Density"
                             << words("kg/m\u00b3 kg/l g/l g/ml oz/in\u00b3 oz/ft\u00b3 lb/in\u00b3 lb/ft\u00b3 lb/yd\u00b3")
                             << QList<UnitId>{KilogramPerCubicMeter, KilogramPerLiter, GramPerLiter,
                                              GramPerMilliliter, OuncePerCubicInch, OuncePerCubicFoot,
                                              PoundPerCubicInch, PoundPerCubicFoot, PoundPerCubicYard}
                             << words("kg/m\u00b3 kg/l oz/ft\u00b3") << KilogramPerCubicMeter;
    // The common units are a subset here: g is a member of the category but is not expected among
    // the common ones.
    QTest::newRow("acceleration") << AccelerationCategory << "Acceleration" << words("m/s\u00b2 ft/s\u00b2 g")
                                  << QList<UnitId>{MeterPerSecondSquared, FootPerSecondSquared, StandardGravity}
                                  << words("m/s\u00b2 ft/s\u00b2")
                                  << MeterPerSecondSquared;
}

void TestDensityAcceleration::categories()
{
    QFETCH(CategoryId, category);
    QFETCH(QString, name);
    QFETCH(QStringList, units);
    QFETCH(QList<UnitId>, ids);
    QFETCH(QStringList, common);
    QFETCH(UnitId, defaultUnit);
    CHECK_CATEGORY(category, name, name, units, ids, common, defaultUnit);
}

void TestDensityAcceleration::unusedIdentifier()
{
    // The density block skips 13026.
    QVERIFY(Converter().category(DensityCategory).unit(UnitId(13026)).isNull());
    // Asking the converter as well shows that no other category answers to the number either.
    QVERIFY(Converter().unit(UnitId(13026)).isNull());
}

void TestDensityAcceleration::lookup_data()
{
    // Column order is streaming order, so the category has to be added before the shared helper
    // adds the name and the identifier.
    QTest::addColumn<CategoryId>("category");
    lookupColumns();

    const CategoryId density = DensityCategory;
    const CategoryId acceleration = AccelerationCategory;
    QTest::newRow("kg/m\u00b3") << density << "kg/m\u00b3" << KilogramPerCubicMeter;
    // InvalidUnit marks a name that must find nothing. Density has no plain-digit spelling of its
    // symbols, while acceleration accepts both m/s2 and m/s^2 below.
    QTest::newRow("no kg/m3") << density << "kg/m3" << InvalidUnit;
    QTest::newRow("kilograms per liter") << density << "kilograms per liter" << KilogramPerLiter;
    QTest::newRow("g/l") << density << "g/l" << GramPerLiter;
    // Lookup is case-sensitive: g/l finds the unit and G/L does not.
    QTest::newRow("upper-case G/L") << density << "G/L" << InvalidUnit;
    QTest::newRow("lb/yd\u00b3") << density << "lb/yd\u00b3" << PoundPerCubicYard;
    QTest::newRow("g") << acceleration << "g" << StandardGravity;
    QTest::newRow("upper-case G") << acceleration << "G" << InvalidUnit;
    QTest::newRow("standard gravity") << acceleration << "standard gravity" << StandardGravity;
    // This is the wording that rendering puts after an amount such as 2; it must not work as a
    // lookup name.
    QTest::newRow("plural text is no name") << acceleration << "times standard gravity" << InvalidUnit;
    QTest::newRow("m/s\u00b2") << acceleration << "m/s\u00b2" << MeterPerSecondSquared;
    QTest::newRow("m/s2") << acceleration << "m/s2" << MeterPerSecondSquared;
    QTest::newRow("m/s^2") << acceleration << "m/s^2" << MeterPerSecondSquared;
    QTest::newRow("no sec form") << acceleration << "m/sec2" << InvalidUnit;
    QTest::newRow("ft/s^2") << acceleration << "ft/s^2" << FootPerSecondSquared;
}

void TestDensityAcceleration::lookup()
{
    QFETCH(CategoryId, category);
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(Converter().category(category), name, id);
}

void TestDensityAcceleration::unitTexts_data()
{
    unitColumns();

    // The last column packs the expected names into one text separated by semicolons, since the
    // names themselves contain spaces.
    QTest::newRow("kg/m\u00b3") << KilogramPerCubicMeter << "kg/m\u00b3" << "kilograms per cubic meter" << 1.0
                                << "kilogram per cubic meter;kilograms per cubic meter;kg/m\u00b3";
    QTest::newRow("g/l") << GramPerLiter << "g/l" << "grams per liter" << 1.0 << "gram per liter;grams per liter;g/l";
    // Multipliers are relative to the default unit. One ounce is 0.028349523125 kg and one cubic
    // foot is 0.028316846592 cubic meters, which gives about 1.00115 kg/m³.
    QTest::newRow("oz/ft\u00b3") << OuncePerCubicFoot << "oz/ft\u00b3" << "ounces per cubic foot" << 1.0011539608725086
                                 << "ounce per cubic foot;ounces per cubic foot;oz/ft\u00b3";
    QTest::newRow("lb/yd\u00b3") << PoundPerCubicYard << "lb/yd\u00b3" << "pounds per cubic yard" << 0.5932764212577829
                                 << "pound per cubic yard;pounds per cubic yard;lb/yd\u00b3";
    QTest::newRow("ft/s\u00b2") << FootPerSecondSquared << "ft/s\u00b2" << "feet per second squared" << 0.3048
                                << "foot per second squared;feet per second squared;ft/s\u00b2;ft/s2;ft/s^2";
    QTest::newRow("standard gravity") << StandardGravity << "g" << "standard gravity" << 9.80665
                                      << "standard gravity;g";
}

void TestDensityAcceleration::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    // The category is reached through the unit itself, so the table needs no category column and
    // the link from unit to category is exercised too.
    CHECK_UNIT(Converter().unit(id).category(), id, symbol, description, multiplier, names);
}

void TestDensityAcceleration::conversion_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<UnitId>("from");
    QTest::addColumn<UnitId>("to");
    QTest::addColumn<double>("expected");

    QTest::newRow("kg/l to kg/m\u00b3") << 1.0 << KilogramPerLiter << KilogramPerCubicMeter << 1000.0;
    QTest::newRow("g/ml to kg/l") << 1.0 << GramPerMilliliter << KilogramPerLiter << 1.0;
    QTest::newRow("g/l to kg/m\u00b3") << 1.0 << GramPerLiter << KilogramPerCubicMeter << 1.0;
    // The cubic inch cancels out, leaving 16 ounces to the pound.
    QTest::newRow("lb/in\u00b3 to oz/in\u00b3") << 1.0 << PoundPerCubicInch << OuncePerCubicInch
                                                << 16.0;
    QTest::newRow("g to m/s\u00b2") << 1.0 << StandardGravity << MeterPerSecondSquared << 9.80665;
    // Neither side is the default unit, so both multipliers take part: 9.80665 / 0.3048 is about
    // 32.174.
    QTest::newRow("g to ft/s\u00b2") << 1.0 << StandardGravity << FootPerSecondSquared
                                     << 32.17404855643044;
}

void TestDensityAcceleration::conversion()
{
    // By identifier: across the catalogue "g" names the gram of mass.
    QFETCH(double, number);
    QFETCH(UnitId, from);
    QFETCH(UnitId, to);
    QFETCH(double, expected);
    const Value source(number, from);
    CHECK_CONVERTED(source, Converter().convert(source, to), Converter().unit(to), expected);
}

void TestDensityAcceleration::rendering_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");

    QTest::newRow("one standard gravity") << 1.0 << StandardGravity << "1 standard gravity" << "1 g";
    QTest::newRow("two standard gravities") << 2.0 << StandardGravity << "2 times standard gravity" << "2 g";
    // The singular text belongs to the amount 1; a fraction below one takes the "times" wording
    // just as 2 does. The symbol form is the same for all amounts shown.
    QTest::newRow("real standard gravity") << 0.5 << StandardGravity << "0.5 times standard gravity"
                                           << "0.5 g";
    QTest::newRow("one foot per second squared") << 1.0 << FootPerSecondSquared << "1 foot per second squared"
                                                 << "1 ft/s\u00b2";
    QTest::newRow("kilograms per cubic meter") << 2.5 << KilogramPerCubicMeter
                                               << "2.5 kilograms per cubic meter" << "2.5 kg/m\u00b3";
}

void TestDensityAcceleration::rendering()
{
    QFETCH(double, number);
    QFETCH(UnitId, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    CHECK_RENDERS(Value(number, unit), text, symbolText);
}

// Defines main with a QCoreApplication, so the test needs no display. The moc output is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestDensityAcceleration)
#include "test_density_acceleration.moc"
