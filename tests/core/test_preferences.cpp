// The units preferred per category, usage and region, against the Unicode
// CLDR's unit preferences (supplemental/units.xml) read here on their own,
// for a sample of regions; and the choice by an amount's size.

#include "support/identifiers.h"

#include <tallimo/converter.h>
#include <tallimo/identifiers.h>
#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

using namespace Tallimo;

// agreesWithCldr() compares whole lists of preferred units with lists built here from the CLDR's
// XML. The other tests use amounts and results written out by hand: bySize() for the choice of one
// unit, mixedAmounts() for amounts split over several, and the last two for missing preferences
// and the names of usages.
class TestPreferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each data row, not only after each test function.
    void cleanup();
    void agreesWithCldr_data();
    void agreesWithCldr();
    void bySize_data();
    void bySize();
    void mixedAmounts_data();
    void mixedAmounts();
    void noPreferences();
    void usages();
};

namespace
{
// The CLDR's categories of the sample, as the catalogue's.
const QHash<QString, CategoryId> &categories()
{
    // This map also sets the extent of the comparison: agreesWithCldr_data() makes no rows for a
    // CLDR category that isn't a key here.
    static const QHash<QString, CategoryId> map{
        {QStringLiteral("area"), AreaCategory},         {QStringLiteral("consumption"), FuelEfficiencyCategory},
        {QStringLiteral("duration"), TimeCategory},     {QStringLiteral("energy"), EnergyCategory},
        {QStringLiteral("length"), LengthCategory},     {QStringLiteral("mass"), MassCategory},
        {QStringLiteral("power"), PowerCategory},       {QStringLiteral("pressure"), PressureCategory},
        {QStringLiteral("speed"), SpeedCategory},       {QStringLiteral("temperature"), TemperatureCategory},
        {QStringLiteral("volume"), VolumeCategory},
    };
    return map;
}

// The CLDR units of those categories' preferences that the catalogue has,
// as its units: the CLDR's gallon, pint, cup and spoons are the U.S. ones,
// its ton the short ton, its horsepower the mechanical one.
const QHash<QString, UnitId> &units()
{
    // A CLDR unit that isn't a key here counts as one the catalogue lacks, and its preference is
    // left out of the expected list. When the catalogue gains a unit that the CLDR prefers, it
    // needs an entry here too, or the lists will differ.
    static const QHash<QString, UnitId> map{
        {QStringLiteral("square-kilometer"), SquareKilometer},
        {QStringLiteral("square-meter"), SquareMeter},
        {QStringLiteral("square-centimeter"), SquareCentimeter},
        {QStringLiteral("square-mile"), SquareMile},
        {QStringLiteral("acre"), Acre},
        {QStringLiteral("square-foot"), SquareFoot},
        {QStringLiteral("square-inch"), SquareInch},
        {QStringLiteral("liter-per-100-kilometer"), LiterPer100Kilometers},
        {QStringLiteral("mile-per-gallon"), MilePerUsGallon},
        {QStringLiteral("mile-per-gallon-imperial"), MilePerImperialGallon},
        {QStringLiteral("day"), Day},
        {QStringLiteral("hour"), Hour},
        {QStringLiteral("minute"), Minute},
        {QStringLiteral("second"), Second},
        {QStringLiteral("millisecond"), Millisecond},
        {QStringLiteral("microsecond"), Microsecond},
        {QStringLiteral("nanosecond"), Nanosecond},
        {QStringLiteral("kilowatt-hour"), KilowattHour},
        {QStringLiteral("foodcalorie"), FoodCalorie},
        {QStringLiteral("kilocalorie"), Kilocalorie},
        {QStringLiteral("kilometer"), Kilometer},
        {QStringLiteral("meter"), Meter},
        {QStringLiteral("centimeter"), Centimeter},
        {QStringLiteral("millimeter"), Millimeter},
        {QStringLiteral("mile"), Mile},
        {QStringLiteral("yard"), Yard},
        {QStringLiteral("foot"), Foot},
        {QStringLiteral("inch"), Inch},
        {QStringLiteral("metric-ton"), Ton},
        {QStringLiteral("kilogram"), Kilogram},
        {QStringLiteral("gram"), Gram},
        {QStringLiteral("milligram"), Milligram},
        {QStringLiteral("microgram"), Microgram},
        {QStringLiteral("ton"), ShortTon},
        {QStringLiteral("pound"), Pound},
        {QStringLiteral("ounce"), Ounce},
        {QStringLiteral("stone"), Stone},
        {QStringLiteral("gigawatt"), Gigawatt},
        {QStringLiteral("megawatt"), Megawatt},
        {QStringLiteral("kilowatt"), Kilowatt},
        {QStringLiteral("watt"), Watt},
        {QStringLiteral("milliwatt"), Milliwatt},
        {QStringLiteral("horsepower"), MechanicalHorsepower},
        {QStringLiteral("hectopascal"), Hectopascal},
        {QStringLiteral("inch-ofhg"), InchesOfMercury},
        {QStringLiteral("millibar"), Millibar},
        {QStringLiteral("millimeter-ofhg"), MillimetersOfMercury},
        {QStringLiteral("megapascal"), Megapascal},
        {QStringLiteral("pascal"), Pascal},
        {QStringLiteral("pound-force-per-square-inch"), PoundForcePerSquareInch},
        {QStringLiteral("kilometer-per-hour"), KilometerPerHour},
        {QStringLiteral("mile-per-hour"), MilePerHour},
        {QStringLiteral("meter-per-second"), MeterPerSecond},
        {QStringLiteral("celsius"), Celsius},
        {QStringLiteral("fahrenheit"), Fahrenheit},
        {QStringLiteral("cubic-meter"), CubicMeter},
        {QStringLiteral("cubic-centimeter"), CubicCentimeter},
        {QStringLiteral("cubic-foot"), CubicFoot},
        {QStringLiteral("cubic-inch"), CubicInch},
        {QStringLiteral("liter"), Liter},
        {QStringLiteral("milliliter"), Milliliter},
        {QStringLiteral("gallon"), GallonUSLiquid},
        {QStringLiteral("quart"), QuartUSLiquid},
        {QStringLiteral("pint"), PintUSLiquid},
        {QStringLiteral("cup"), Cup},
        {QStringLiteral("fluid-ounce"), FluidOunce},
        {QStringLiteral("tablespoon"), TablespoonUS},
        {QStringLiteral("teaspoon"), TeaspoonUS},
        {QStringLiteral("gallon-imperial"), GallonImperial},
        {QStringLiteral("fluid-ounce-imperial"), FluidOunceImperial},
        {QStringLiteral("barrel"), OilBarrel},
    };
    return map;
}

// One unitPreference element, together with the category and usage of the unitPreferences element
// around it. The list keeps the order of the file, which is the order of preference.
struct Preference {
    QString category;
    QString usage;
    // Region codes such as "US"; "001" is the world, the fallback for regions without rows of
    // their own.
    QStringList regions;
    QString unit; // a CLDR unit, "foot-and-inch" for a mixed one
};

QList<Preference> readPreferences(const QString &path)
{
    QList<Preference> preferences;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return preferences;
    QXmlStreamReader xml(&file);
    QString category;
    QString usage;
    // readNextStartElement() also returns false at an end tag, long before the end of the file.
    // The second condition keeps the loop going there, and the check below passes over whatever
    // isn't a start tag.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("unitPreferences")) {
            // Both values stay in force for the unitPreference elements nested in this one.
            category = xml.attributes().value(QLatin1String("category")).toString();
            usage = xml.attributes().value(QLatin1String("usage")).toString();
        } else if (xml.name() == QLatin1String("unitPreference")) {
            // The regions are read first because readElementText() in the next statement moves the
            // reader past the start tag and its attributes.
            const QStringList regions = xml.attributes().value(QLatin1String("regions")).toString().split(QLatin1Char(' '));
            preferences.append(Preference{category, usage, regions, xml.readElementText().trimmed()});
        }
    }
    return preferences;
}
} // namespace

void TestPreferences::cleanup()
{
    // bySize() changes the default locale of the whole process. Without this reset a later row or
    // test would depend on which one ran before it.
    QLocale::setDefault(QLocale::c());
}

void TestPreferences::agreesWithCldr_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<UnitId>>("expected");

    // The path is fixed when the test is compiled. A file that can't be opened gives an empty
    // list, just as one without preferences does.
    const QList<Preference> preferences = readPreferences(QStringLiteral(TALLIMO_CLDR_UNITS));
    if (preferences.isEmpty())
        return;
    // Every category and usage of the sample, for regions with rows of
    // their own and for regions that have those of every other region.
    const QStringList regions = QStringLiteral("en_US en_GB de_DE sv_SE en_CA en_IN fr_FR pt_BR ja_JP en_BS")
                                    .split(QLatin1Char(' '));
    // Pairs of category and usage, each once although many preferences share it, in the order of
    // the file so that the rows are too.
    QList<QPair<QString, QString>> kinds;
    for (const Preference &preference : preferences) {
        const QPair<QString, QString> kind(preference.category, preference.usage);
        if (categories().contains(preference.category) && !kinds.contains(kind))
            kinds.append(kind);
    }
    for (const auto &kind : qAsConst(kinds)) {
        for (const QString &locale : regions) {
            // Drops the language and the underscore, "en_US" to "US". This relies on the language
            // codes above having two letters.
            const QString region = locale.mid(3);
            // A region whose own preferences name only units that the
            // catalogue lacks (Brazil's liters per kilometer) has those of
            // every other region.
            QList<UnitId> own;
            // Units from the world's rows, gathered beside the region's own because only the end
            // of the loop tells which list is needed.
            QList<UnitId> others;
            bool hasOwn = false;
            for (const Preference &preference : preferences) {
                if (preference.category != kind.first || preference.usage != kind.second)
                    continue;
                const bool isOwn = preference.regions.contains(region);
                QList<UnitId> &list = isOwn ? own : others;
                // A row for other regions only, neither this one nor the world, says nothing about
                // this region.
                if (!isOwn && !preference.regions.contains(QLatin1String("001")))
                    continue;
                // A mixed unit is taken apart: "foot-and-inch" gives "foot" and "inch". A name
                // such as "gallon-imperial" stays whole, as it lacks the "-and-".
                const QStringList parts = preference.unit.split(QStringLiteral("-and-"));
                bool known = true;
                // One unknown part is enough to drop the whole preference, so a mixed unit never
                // enters the list by halves.
                for (const QString &part : parts)
                    known &= units().contains(part);
                if (!known)
                    continue;
                // Set only after the check for unknown units. Done earlier, a region whose rows
                // name only units that the catalogue lacks would end up with an empty list of its
                // own and not with the world's.
                hasOwn |= isOwn;
                for (const QString &part : parts) {
                    // A unit keeps its first place: "foot" followed by "foot-and-inch" gives foot,
                    // inch, with foot listed once.
                    if (!list.contains(units().value(part)))
                        list.append(units().value(part));
                }
            }
            QTest::addRow("%s %s %s", qPrintable(kind.first), qPrintable(kind.second), qPrintable(region))
                << kind.first << kind.second << locale << (hasOwn ? own : others);
        }
    }
}

void TestPreferences::agreesWithCldr()
{
    QFETCH(QString, category);
    QFETCH(QString, usage);
    QFETCH(QString, locale);
    QFETCH(QList<UnitId>, expected);
    QList<UnitId> ids;
    for (const Unit &unit : Converter().preferredUnits(categories().value(category), usage, QLocale(locale)))
        ids.append(unit.id());
    // Compares the order as well as the contents, since the order says which unit comes first.
    QCOMPARE(ids, expected);
}

void TestPreferences::bySize_data()
{
    // The string literals in the rows fit these QString columns because Qt Test turns a streamed
    // char pointer into a QString.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<double>("number");
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<UnitId>("preferred");
    // Road distances: from half a mile in miles in the United States, feet below.
    QTest::newRow("road, US, 1 km") << "en_US" << "road" << 1.0 << Kilometer << Mile;
    // 850 m is 0.528 miles, just above the half mile, and 800 m in the next row is 0.497, just
    // below it. The two rows enclose the limit.
    QTest::newRow("road, US, 850 m") << "en_US" << "road" << 850.0 << Meter << Mile;
    QTest::newRow("road, US, 800 m") << "en_US" << "road" << 800.0 << Meter << Foot;
    QTest::newRow("road, GB, 50 m") << "en_GB" << "road" << 50.0 << Meter << Yard;
    // This row and the next enclose the limit for Germany in the same way: 0.9 km stays in
    // kilometers and 800 m in meters.
    QTest::newRow("road, DE, 0.9 km") << "de_DE" << "road" << 0.9 << Kilometer << Kilometer;
    QTest::newRow("road, DE, 800 m") << "de_DE" << "road" << 800.0 << Meter << Meter;
    // The C locale stands for no particular country; the expected unit is the kilometer, not the
    // mile of the United States.
    QTest::newRow("road, C, 10 mi") << "C" << "road" << 10.0 << Mile << Kilometer;
    // The default of a category: the first unit of which the amount is at least one.
    QTest::newRow("length, US, 10 km") << "en_US" << "default" << 10.0 << Kilometer << Mile;
    // 100 m is 0.062 miles, less than one, so the mile is passed over; in feet it is 328.
    QTest::newRow("length, US, 100 m") << "en_US" << "default" << 100.0 << Meter << Foot;
    QTest::newRow("length, FR, 100 m") << "fr_FR" << "default" << 100.0 << Meter << Meter;
    QTest::newRow("mass, DE, 500 g") << "de_DE" << "default" << 500.0 << Gram << Gram;
    QTest::newRow("weather, US") << "en_US" << "weather" << 20.0 << Celsius << Fahrenheit;
    QTest::newRow("weather, GB") << "en_GB" << "weather" << 68.0 << Fahrenheit << Celsius;
    QTest::newRow("food, US") << "en_US" << "food" << 100.0 << Kilojoule << FoodCalorie;
    QTest::newRow("food, DE") << "de_DE" << "food" << 100.0 << Kilojoule << Kilocalorie;
    // The two units run in opposite directions: fewer liters per distance mean more miles per
    // gallon. 5 l/100 km is about 56.5 miles per imperial gallon.
    QTest::newRow("vehicle-fuel, GB") << "en_GB" << "vehicle-fuel" << 5.0 << LiterPer100Kilometers
                                      << MilePerImperialGallon;
    // 90 cm is 35.4 inches, a little under three feet, and is given in inches alone. Contrast the
    // 180 cm in mixedAmounts_data(), which are split into feet and inches.
    QTest::newRow("person-height, US, 90 cm") << "en_US" << "person-height" << 90.0 << Centimeter << Inch;
}

void TestPreferences::bySize()
{
    QFETCH(QString, locale);
    QFETCH(QString, usage);
    QFETCH(double, number);
    QFETCH(UnitId, unit);
    QFETCH(UnitId, preferred);
    const Converter converter;
    const QList<Unit> units = converter.preferredUnitsFor(Value(number, unit), usage, QLocale(locale));
    // The amounts in these rows each call for a single unit; those that call for a mixed one are
    // in mixedAmounts_data().
    QCOMPARE(units.size(), 1);
    QCOMPARE(units.first().id(), preferred);
    // Without a locale of its own, the default locale's region.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(converter.preferredUnitsFor(Value(number, unit), usage).first().id(), preferred);
}

void TestPreferences::mixedAmounts_data()
{
    // There is no column for the locale, as these rows are all checked for en_US.
    QTest::addColumn<QString>("usage");
    QTest::addColumn<double>("number");
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<QList<UnitId>>("units");
    QTest::addColumn<QList<double>>("parts");
    // 180 cm is 70.866... inches: 5 feet and the rest.
    QTest::newRow("person height") << "person-height" << 180.0 << Centimeter << QList<UnitId>{Foot, Inch}
                                   << QList<double>{5.0, 180 / 2.54 - 60};
    // 72 inches are exactly six feet. A rounding error in the conversion could leave 5.999… feet,
    // which would be cut to five with twelve inches over.
    QTest::newRow("six feet, not five and twelve inches")
        << "person-height" << 72.0 << Inch << QList<UnitId>{Foot, Inch} << QList<double>{6.0, 0.0};
    // A usage without a mixed unit gives a list of one value, which the loop in mixedAmounts()
    // treats as the last part.
    QTest::newRow("person's mass") << "person" << 80.0 << Pound << QList<UnitId>{Pound} << QList<double>{80.0};
    QTest::newRow("media") << "media" << 150.0 << Second << QList<UnitId>{Minute, Second}
                           << QList<double>{2.0, 30.0};
}

void TestPreferences::mixedAmounts()
{
    QFETCH(QString, usage);
    QFETCH(double, number);
    QFETCH(UnitId, unit);
    QFETCH(QList<UnitId>, units);
    QFETCH(QList<double>, parts);
    const QList<Value> values = Converter().toPreferred(Value(number, unit), usage, QLocale(QStringLiteral("en_US")));
    QCOMPARE(values.size(), units.size());
    for (int i = 0; i < values.size(); ++i) {
        QCOMPARE(values.at(i).unit().id(), units.at(i));
        // Whole parts exactly; the rest as its conversions round it.
        const double number = values.at(i).number();
        // The tolerance is relative, so for an expected 0.0, as in the row of six feet, it is zero
        // and the part must be exactly 0.
        QVERIFY2(i + 1 < values.size() ? number == parts.at(i) : std::fabs(number - parts.at(i)) <= 1e-12 * parts.at(i),
                 qPrintable(QString::number(number, 'g', 17)));
    }
    // A negative amount carries its sign on the first part.
    const QList<Value> negative = Converter().toPreferred(Value(-number, unit), usage, QLocale(QStringLiteral("en_US")));
    QCOMPARE(negative.size(), values.size());
    // The second condition lets through an amount whose first part is zero and so can't show a
    // sign.
    QVERIFY(negative.first().number() == -values.first().number() || values.first().number() == 0);
}

void TestPreferences::noPreferences()
{
    const Converter converter;
    // An unknown usage gives an empty list, not the units of the "default" usage.
    QVERIFY(converter.preferredUnits(LengthCategory, QStringLiteral("no-such-usage")).isEmpty());
    QVERIFY(converter.preferredUnits(BinaryDataCategory).isEmpty());
    // A default-constructed Value has no amount to choose by; the result is empty even for a usage
    // that exists.
    QVERIFY(converter.preferredUnitsFor(Value(), QStringLiteral("road")).isEmpty());
    // An amount whose unit's category has no preferences gives no values at all; it isn't handed
    // back in its own unit.
    QVERIFY(converter.toPreferred(Value(1, Bit)).isEmpty());
}

void TestPreferences::usages()
{
    const QStringList lengths = Converter().preferenceUsages(LengthCategory);
    // Only the presence of these usages is checked, so new ones in the catalogue don't break the
    // test. The usage is passed as the message to name the one that is missing.
    for (const char *usage : {"default", "road", "person-height", "rainfall"})
        QVERIFY2(lengths.contains(QLatin1String(usage)), usage);
    QVERIFY(Converter().preferenceUsages(BinaryDataCategory).isEmpty());
}

// Runs with a QCoreApplication, so the test needs no display. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPreferences)
#include "test_preferences.moc"
