/*
 * Checks the speed units of the converter, including two kinds that a plain factor and suffix do
 * not cover: Mach, whose number follows the word, and the Beaufort scale, which converts by a
 * power formula. units() compares the category as a whole, the table-driven slots then cover
 * texts, lookup and conversion, and beaufortOutOfDomain() feeds the formula numbers outside its
 * range. Each test gets its category from speed() and leaves nothing behind for the next one.
 */
#include "support/catalogue_checks.h"

#include <limits>

using namespace Tallimo;
using namespace CatalogueChecks;

class TestSpeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void units();
    void unitTexts_data();
    void unitTexts();
    void lookup_data();
    void lookup();
    void conversion_data();
    void conversion();
    void beaufortOutOfDomain();
};

static UnitCategory speed()
{
    return Converter().category(SpeedCategory);
}

void TestSpeed::units()
{
    // One macro takes header, order, common units and default unit together. The first list is
    // split at bars because "s/100 m" contains a space; the common units have none and are split
    // at spaces.
    CHECK_CATEGORY(SpeedCategory, QStringLiteral("Speed"), QStringLiteral("Speed"),
                   QStringLiteral("m/s|km/h|mph|ft/s|in/s|kt|Ma|c|bft|min/km|min/mi|s/100 m").split(QLatin1Char('|')),
                   idRange(MeterPerSecond, SecondPer100Meters), QStringLiteral("m/s km/h mph kt Ma").split(QLatin1Char(' ')),
                   MeterPerSecond);
}

void TestSpeed::unitTexts_data()
{
    // The columns are declared here because the rows carry three rendered amounts and no
    // multiplier; the Beaufort scale could not give one. Names and types must match the QFETCH
    // lines in unitTexts(), and each row must fill the cells in this order.
    QTest::addColumn<UnitId>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("one"); // 1 with the integer template
    QTest::addColumn<QString>("two"); // 2 with the integer template
    QTest::addColumn<QString>("fraction"); // 1.5 with the real template

    // "ms" without a slash is an accepted name, so this category claims a text that could also be
    // read as milliseconds.
    QTest::newRow("m/s") << MeterPerSecond << "m/s" << "meters per second"
                         << "meter per second;meters per second;m/s;ms" << "1 meter per second"
                         << "2 meters per second" << "1.5 meters per second";
    QTest::newRow("km/h") << KilometerPerHour << "km/h" << "kilometers per hour"
                          << "kilometer per hour;kilometers per hour;km/h;kmh;kph" << "1 kilometer per hour"
                          << "2 kilometers per hour" << "1.5 kilometers per hour";
    QTest::newRow("mph") << MilePerHour << "mph" << "miles per hour" << "mile per hour;miles per hour;mph"
                         << "1 mile per hour" << "2 miles per hour" << "1.5 miles per hour";
    QTest::newRow("ft/s") << FootPerSecond << "ft/s" << "feet per second"
                          << "foot per second;feet per second;ft/s;ft/sec;fps" << "1 foot per second"
                          << "2 feet per second" << "1.5 feet per second";
    QTest::newRow("in/s") << InchPerSecond << "in/s" << "inches per second"
                          << "inch per second;inches per second;in/s;in/sec;ips" << "1 inch per second"
                          << "2 inches per second" << "1.5 inches per second";
    QTest::newRow("kt") << Knot << "kt" << "knots" << "knot;knots;kt;nautical miles per hour" << "1 knot"
                        << "2 knots" << "1.5 knots";
    // The number follows the word.
    QTest::newRow("Ma") << Mach << "Ma" << "Mach" << "mach;machs;Ma;speed of sound" << "Mach 1" << "Mach 2"
                        << "Mach 1.5";
    // There is no plural, so all three amounts use the same words and the list holds just two
    // names.
    QTest::newRow("c") << SpeedOfLight << "c" << "speed of light" << "speed of light;c" << "1 speed of light"
                       << "2 speed of light" << "1.5 speed of light";
    // The symbol is not among the names.
    QTest::newRow("bft") << Beaufort << "bft" << "Beaufort" << "Beaufort;Bft" << "1 on the Beaufort scale"
                         << "2 on the Beaufort scale" << "1.5 on the Beaufort scale";
}

void TestSpeed::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, names);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, fraction);
    const UnitCategory category = speed();
    const Unit unit = category.unit(id);
    CHECK_UNIT_TEXTS(category, unit, symbol, description, names);
    CHECK_AMOUNTS(unit, one, two, fraction);
}

void TestSpeed::lookup_data()
{
    lookupColumns();

    // Symbol and names are separate: the unit is shown as "bft", yet only "Bft" and "Beaufort"
    // find it. Output with this symbol therefore cannot be looked up again.
    QTest::newRow("bft is no name") << "bft" << InvalidUnit;
    QTest::newRow("Bft") << "Bft" << Beaufort;
    QTest::newRow("Beaufort") << "Beaufort" << Beaufort;
    QTest::newRow("mach") << "mach" << Mach;
    QTest::newRow("machs") << "machs" << Mach;
    QTest::newRow("speed of sound") << "speed of sound" << Mach;
    QTest::newRow("Mach is only the description") << "Mach" << InvalidUnit;
    // Speed is searched before time, so "ms" is meters per second everywhere.
    QTest::newRow("ms") << "ms" << MeterPerSecond;
    QTest::newRow("kph") << "kph" << KilometerPerHour;
}

void TestSpeed::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    // The mode differs from the Always used for length: a name that speed lacks may still belong
    // to another category, so a miss here says nothing about the whole converter.
    CHECK_LOOKUP(speed(), name, id, ConverterLookup::WhenFound);
}

void TestSpeed::conversion_data()
{
    conversionColumns();

    // Through the six-decimal kilometer-per-hour multiplier.
    QTest::newRow("100 km/h in m/s") << 100.0 << "km/h" << "m/s" << 27.77777777777778;
    QTest::newRow("1 m/s in km/h") << 1.0 << "m/s" << "km/h" << 3.5999999999999996;
    QTest::newRow("1 mph in km/h") << 1.0 << "mph" << "km/h" << 1.6093439999999999;
    // A knot is 1852 m per hour, hence 1.852 km/h.
    QTest::newRow("1 kt in km/h") << 1.0 << "kt" << "km/h" << 1.852;
    QTest::newRow("1 ft/s in m/s") << 1.0 << "ft/s" << "m/s" << 0.3048;
    QTest::newRow("1 in/s in m/s") << 1.0 << "in/s" << "m/s" << 0.0254;
    QTest::newRow("1 Ma in m/s") << 1.0 << "Ma" << "m/s" << 343.0;
    QTest::newRow("1 c in m/s") << 1.0 << "c" << "m/s" << 299792458.0;
    // These rows fit v = 0.836 * B^1.5 in m/s: 0 gives 0, 1 gives 0.836, and 12 gives 0.836 *
    // 41.569 = 34.752. They use "Bft" because "bft" is not a name.
    QTest::newRow("0 bft in m/s") << 0.0 << "Bft" << "m/s" << 0.0;
    QTest::newRow("1 bft in m/s") << 1.0 << "Bft" << "m/s" << 0.836;
    QTest::newRow("12 bft in m/s") << 12.0 << "Bft" << "m/s" << 34.75186740306195;
    // The inverse is B = (v / 0.836)^(2/3): 27.778 / 0.836 = 33.227, which gives 10.335. The
    // result is neither rounded to a whole step nor capped. In the row after it, 4 becomes 0.836 *
    // 8 = 6.688 m/s and then 8^(2/3) = 4 again.
    QTest::newRow("100 km/h in bft") << 100.0 << "km/h" << "Bft" << 10.335404566138754;
    // No shortcut for a round trip: both formulas round.
    QTest::newRow("4 bft in bft") << 4.0 << "Bft" << "Bft" << 4.0;
}

void TestSpeed::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(speed(), number, from, to, expected);
}

void TestSpeed::beaufortOutOfDomain()
{
    const Converter converter;
    const UnitCategory category = speed();
    // A negative base raised to a non-integral power.
    const Value fromSpeed = converter.convert(Value(-1.0, category.unit(KilometerPerHour)), Beaufort);
    // The result is not null but also not valid, so a caller that tests isNull() alone would go on
    // with a NaN.
    QVERIFY(!fromSpeed.isNull());
    QVERIFY(!fromSpeed.isValid());
    // NaN compares unequal to everything, itself included, so it needs isnan() and not a
    // comparison with an expected value.
    QVERIFY(std::isnan(fromSpeed.number()));
    // The other direction fails likewise, since (-2)^1.5 has no real value.
    QVERIFY(std::isnan(converter.convert(Value(-2.0, category.unit(Beaufort)), MeterPerSecond).number()));
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity passes through the formula unchanged, because a positive power of infinity is
    // infinity. Unlike NaN it equals itself and can be compared.
    COMPARE_NUMBER(converter.convert(Value(inf, category.unit(Beaufort)), MeterPerSecond).number(), inf);
}

// Provides main() with a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSpeed)
#include "test_speed.moc"
