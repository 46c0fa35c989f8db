// Checks of the whole catalogue: the categories, their sizes, default and
// common units, identifiers unique across the catalogue, and how names that
// several categories share resolve.

#include "support/identifiers.h"

#include <tallimo/converter.h>

#include <QSet>
#include <QTest>

using namespace Tallimo;

// A new unit touches several places here: the count of its category, the total in wholeCatalogue()
// and, if it is a common one, the list in its row. The slots share no fields, so each one builds
// the converters it needs.
class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categories_data();
    void categories();
    void wholeCatalogue();
    void sharedNames_data();
    void sharedNames();
    void everydayUnits_data();
    void everydayUnits();
    void toItself();
    void foreignTarget();
};

// Names a unit by identifier, symbol and category for the failure messages. The loops below visit
// many units within one test, so without this text a failure would not tell which unit it was.
static QString describe(const Unit &unit)
{
    return QStringLiteral("unit %1 \"%2\" of category %3").arg(unit.id()).arg(unit.symbol()).arg(unit.categoryId());
}

void TestCatalogue::categories_data()
{
    // Every row has to give one value per column, in this order and of the column's type. String
    // literals are turned into QString on the way in; the identifiers and the list have to match
    // as they are.
    QTest::addColumn<CategoryId>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("unitCount");
    QTest::addColumn<UnitId>("defaultUnit");
    QTest::addColumn<QList<UnitId>>("commonUnits");

    using L = QList<UnitId>;
    // The number is the size of the whole category, the list only its common units in the order
    // the category returns them. The numbers of all thirty rows add up to the 588 that
    // wholeCatalogue() expects.
    QTest::newRow("length") << LengthCategory << "Length" << "Length" << 40 << Meter
                            << L{Kilometer, Meter, Centimeter, Millimeter, Inch, Foot, Yard, Mile};
    QTest::newRow("area") << AreaCategory << "Area" << "Area" << 28 << SquareMeter
                          << L{SquareKilometer, SquareHectometer, SquareMeter, Acre, SquareFoot, SquareMile};
    // The default is the kiloliter, not the cubic meter of the same size. categories() compares
    // identifiers, so one cannot stand in for the other.
    QTest::newRow("volume") << VolumeCategory << "Volume" << "Volume" << 68 << Kiloliter
                            << L{CubicMeter, Kiloliter, Liter, Milliliter, FluidOunce, Cup, Teaspoon, Tablespoon,
                                 GallonUSLiquid, PintImperial};
    QTest::newRow("temperature") << TemperatureCategory << "Temperature" << "Temperature" << 8 << Kelvin
                                 << L{Kelvin, Celsius, Fahrenheit};
    QTest::newRow("speed") << SpeedCategory << "Speed" << "Speed" << 12 << MeterPerSecond
                           << L{MeterPerSecond, KilometerPerHour, MilePerHour, Knot, Mach};
    // The default unit need not be the one the category's scale refers to: mass defaults to the
    // kilogram, while TestDimensions checks its reference unit as the gram.
    QTest::newRow("mass") << MassCategory << "Mass" << "Mass" << 35 << Kilogram
                          << L{Kilogram, Gram, Milligram, Ton, Pound, Ounce};
    QTest::newRow("pressure") << PressureCategory << "Pressure" << "Pressure" << 31 << Pascal
                              << L{Megapascal, Hectopascal, Pascal, Bar, Atmosphere, PoundForcePerSquareInch,
                                   InchesOfMercury};
    QTest::newRow("energy") << EnergyCategory << "Energy" << "Energy" << 39 << Joule
                            << L{Kilojoule, Joule, GuidelineDailyAmount, Kilocalorie, BritishThermalUnit, Erg,
                                 KilowattHour};
    // Name and description differ here and for the binary data; in the other rows they are the
    // same text.
    QTest::newRow("currency") << CurrencyCategory << "Currency" << "From ECB" << 52 << Eur
                              << L{Eur, Usd, Jpy, Gbp, Cad};
    QTest::newRow("power") << PowerCategory << "Power" << "Power" << 27 << Watt
                           << L{Kilowatt, Watt, Horsepower, DecibelMilliwatt};
    QTest::newRow("time") << TimeCategory << "Time" << "Time" << 34 << Second
                          << L{Second, Minute, Hour, Day, Week, Year};
    QTest::newRow("fuel efficiency") << FuelEfficiencyCategory << "Fuel Efficiency" << "Fuel Efficiency" << 4
                                     << LiterPer100Kilometers
                                     << L{LiterPer100Kilometers, MilePerUsGallon, MilePerImperialGallon,
                                          KilometerPerLiter};
    QTest::newRow("density") << DensityCategory << "Density" << "Density" << 9 << KilogramPerCubicMeter
                             << L{KilogramPerCubicMeter, KilogramPerLiter, OuncePerCubicFoot};
    QTest::newRow("acceleration") << AccelerationCategory << "Acceleration" << "Acceleration" << 3
                                  << MeterPerSecondSquared << L{MeterPerSecondSquared, FootPerSecondSquared};
    QTest::newRow("angle") << AngleCategory << "Angle" << "Angle" << 5 << Degree
                           << L{Degree, Radian, AngleMinute, AngleSecond};
    QTest::newRow("frequency") << FrequencyCategory << "Frequency" << "Frequency" << 22 << Hertz
                               << L{Gigahertz, Megahertz, Kilohertz, Hertz, RevolutionPerMinute};
    QTest::newRow("force") << ForceCategory << "Force" << "Force" << 25 << Newton << L{Kilonewton, Newton};
    QTest::newRow("thermal conductivity") << ThermalConductivityCategory << "Thermal Conductivity"
                                          << "Thermal Conductivity" << 3 << WattPerMeterKelvin
                                          << L{WattPerMeterKelvin, BtuPerFootHourFahrenheit,
                                               BtuPerSquareFootHourFahrenheitPerInch};
    QTest::newRow("thermal flux density") << ThermalFluxDensityCategory << "Thermal Flux Density"
                                          << "Thermal Flux Density" << 2 << WattPerSquareMeter
                                          << L{WattPerSquareMeter, BtuPerHourPerSquareFoot};
    QTest::newRow("thermal generation") << ThermalGenerationCategory << "Thermal Generation"
                                        << "Thermal Generation" << 2 << WattPerCubicMeter
                                        << L{WattPerCubicMeter, BtuPerHourPerCubicFoot};
    QTest::newRow("voltage") << VoltageCategory << "Voltage" << "Voltage" << 22 << Volt
                             << L{Gigavolt, Megavolt, Kilovolt, Volt};
    // This name is written as one word, unlike "Thermal Conductivity" or "Data Rate". categories()
    // also uses it as the key to find the category again, so the spelling matters beyond display.
    QTest::newRow("electrical current") << ElectricalCurrentCategory << "ElectricalCurrent" << "ElectricalCurrent"
                                        << 21 << Ampere
                                        << L{Gigaampere, Megaampere, Kiloampere, Ampere};
    QTest::newRow("resistance") << ElectricalResistanceCategory << "Resistance" << "Resistance" << 21 << Ohm
                                << L{Gigaohm, Megaohm, Kiloohm, Ohm};
    QTest::newRow("permeability") << PermeabilityCategory << "Permeability" << "Permeability" << 3 << Darcy
                                  << L{Darcy, MilliDarcy, PermeabilitySquareMicrometer};
    QTest::newRow("binary data") << BinaryDataCategory << "Binary Data" << "Binary Data Size" << 34 << Bit
                                 << L{Tebibyte, Terabyte, Terabit, Gibibyte, Gigabyte, Gigabit, Mebibyte, Megabyte,
                                      Megabit, Kibibyte, Kilobyte, Kilobit, Byte, Bit};
    QTest::newRow("data rate") << DataRateCategory << "Data Rate" << "Data Rate" << 16 << BitPerSecond
                               << L{BitPerSecond, KilobitPerSecond, MegabitPerSecond, GigabitPerSecond,
                                    KilobytePerSecond, MegabytePerSecond, GigabytePerSecond};
    QTest::newRow("torque") << TorqueCategory << "Torque" << "Torque" << 6 << NewtonMeter
                            << L{NewtonMeter, KilonewtonMeter, KilogramForceMeter, PoundForceFoot, PoundForceInch};
    QTest::newRow("volumetric flow") << VolumetricFlowCategory << "Volumetric Flow" << "Volumetric Flow" << 6
                                     << CubicMeterPerSecond
                                     << L{CubicMeterPerSecond, CubicMeterPerHour, LiterPerSecond, LiterPerMinute,
                                          GallonPerMinute, CubicFootPerMinute};
    // Revolutions per minute exist under frequency too. An identifier may occur only once in the
    // catalogue, so the angular speed has AngularRevolutionPerMinute beside the
    // RevolutionPerMinute of frequency.
    QTest::newRow("angular speed") << AngularSpeedCategory << "Angular Speed" << "Angular Speed" << 4
                                   << RadianPerSecond
                                   << L{RadianPerSecond, DegreePerSecond, AngularRevolutionPerMinute,
                                        AngularRevolutionPerSecond};
    QTest::newRow("proportion") << ProportionCategory << "Proportion" << "Proportion" << 6 << Percent
                                << L{Percent, Permille, PartPerMillion};
}

void TestCatalogue::categories()
{
    QFETCH(CategoryId, id);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, unitCount);
    QFETCH(UnitId, defaultUnit);
    QFETCH(QList<UnitId>, commonUnits);

    const UnitCategory category = Converter().category(id);
    // Checked before anything else, so that a missing category is reported by its identifier and
    // name and not as a puzzling mismatch of its texts.
    QVERIFY2(!category.isNull(), qPrintable(QStringLiteral("category %1 (%2) is missing").arg(id).arg(name)));
    QCOMPARE(category.name(), name);
    QCOMPARE(category.description(), description);
    // Looking the category up by name has to lead to the same category as looking it up by
    // identifier.
    QCOMPARE(Converter().category(name), category);
    QCOMPARE(category.units().size(), unitCount);
    QCOMPARE(category.defaultUnit().id(), defaultUnit);

    // Comparing lists of identifiers makes the order count as well: the right units in another
    // order fail.
    QList<UnitId> common;
    for (const Unit &unit : category.mostCommonUnits())
        common.append(unit.id());
    QCOMPARE(common, commonUnits);

    // Each unit has to agree with its category in both directions: the unit names the category by
    // identifier and as an object, and the category finds the unit again by its identifier.
    for (const Unit &unit : category.units()) {
        QVERIFY2(unit.isValid(), qPrintable(describe(unit)));
        QVERIFY2(unit.categoryId() == category.id(), qPrintable(describe(unit) + QLatin1String(": wrong category id")));
        QVERIFY2(unit.category() == category, qPrintable(describe(unit) + QLatin1String(": not registered here")));
        QVERIFY2(category.unit(unit.id()) == unit, qPrintable(describe(unit) + QLatin1String(": not found by id")));
    }
}

// Looks across the borders of the categories, which categories() cannot do: two categories could
// each be consistent and still use the same unit identifier.
void TestCatalogue::wholeCatalogue()
{
    const QList<UnitCategory> categories = Converter().categories();
    QCOMPARE(categories.size(), 30);
    // Filled over all categories and never cleared between them, so a clash is found wherever the
    // two units are registered.
    QSet<int> ids;
    int units = 0;
    for (int i = 0; i < categories.size(); ++i) {
        // A category's position in the list is its identifier, so the identifiers run from 0 to 29
        // without a gap. A category put in anywhere but at the end would shift the ones after it.
        QCOMPARE(int(categories.at(i).id()), i);
        for (const Unit &unit : categories.at(i).units()) {
            QVERIFY2(!ids.contains(unit.id()), qPrintable(describe(unit) + QLatin1String(": identifier used twice")));
            ids.insert(unit.id());
            // The converter has to find the unit by its identifier alone, without being told the
            // category.
            QVERIFY2(Converter().unit(unit.id()) == unit, qPrintable(describe(unit)));
            ++units;
        }
    }
    // Counted while walking the categories, so a unit added to or lost from any of them shows here
    // as well as in its own row of categories_data().
    QCOMPARE(units, 588);
}

void TestCatalogue::sharedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<CategoryId>("category");
    QTest::addColumn<UnitId>("unit");

    QTest::newRow("second is time") << "second" << TimeCategory << Second;
    QTest::newRow("minute is time") << "minute" << TimeCategory << Minute;
    // The short form without a slash goes to the meter per second and not to the millisecond.
    QTest::newRow("ms is speed") << "ms" << SpeedCategory << MeterPerSecond;
    QTest::newRow("g is the gram") << "g" << MassCategory << Gram;
    QTest::newRow("pound is mass") << "pound" << MassCategory << Pound;
    QTest::newRow("pounds is mass") << "pounds" << MassCategory << Pound;
    // The capital N alone finds a temperature scale, so neither the force nor the mass unit called
    // newton can be reached by it through the converter.
    QTest::newRow("N is the Newton scale") << "N" << TemperatureCategory << TemperatureNewton;
    QTest::newRow("newton is mass") << "newton" << MassCategory << MassNewton;
    QTest::newRow("kN is mass") << "kN" << MassCategory << MassKilonewton;
    // One letter decides the category: the singular finds the mass unit, the plural in the next
    // row the force unit.
    QTest::newRow("kilonewton is mass") << "kilonewton" << MassCategory << MassKilonewton;
    QTest::newRow("kilonewtons is force") << "kilonewtons" << ForceCategory << Kilonewton;
    // Only the case of the second letter separates this from the pascal in the next row, so these
    // two rows also hold the lookup to exact case.
    QTest::newRow("PA is the petaampere") << "PA" << ElectricalCurrentCategory << Petaampere;
    QTest::newRow("Pa is the pascal") << "Pa" << PressureCategory << Pascal;
    QTest::newRow("nm is the nanometer") << "nm" << LengthCategory << Nanometer;
    QTest::newRow("quotation mark is the inch") << "\"" << LengthCategory << Inch;
}

void TestCatalogue::sharedNames()
{
    QFETCH(QString, name);
    QFETCH(CategoryId, category);
    QFETCH(UnitId, unit);
    const Converter converter;
    // Category and unit are asked for separately, so the two lookups have to settle a shared name
    // the same way. The last check makes sure that the unit itself carries that category.
    QCOMPARE(converter.categoryForUnit(name).id(), category);
    QCOMPARE(converter.unit(name).id(), unit);
    QCOMPARE(converter.unit(name).categoryId(), category);
}

void TestCatalogue::everydayUnits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<UnitId>("unit");

    // The units people look for first, under the names they use.
    QTest::newRow("kWh") << "kWh" << KilowattHour;
    QTest::newRow("kilowatt-hour") << "kilowatt-hour" << KilowattHour;
    QTest::newRow("Wh") << "Wh" << WattHour;
    QTest::newRow("watt-hour") << "watt-hour" << WattHour;
    QTest::newRow("MWh") << "MWh" << MegawattHour;
    QTest::newRow("GWh") << "GWh" << GigawattHour;
    QTest::newRow("cal") << "cal" << Calorie;
    QTest::newRow("calorie") << "calorie" << Calorie;
    // The mechanical horsepower is a unit of its own. The plain names "hp" and "horsepower" stay
    // with Horsepower, as the second group of rows checks.
    QTest::newRow("mechanical horsepower") << "mechanical horsepower" << MechanicalHorsepower;
    QTest::newRow("hp(I)") << "hp(I)" << MechanicalHorsepower;
    QTest::newRow("furlong") << "furlong" << Furlong;
    QTest::newRow("chain") << "chain" << Chain;
    QTest::newRow("qt") << "qt" << QuartUSLiquid;
    QTest::newRow("quart") << "quart" << QuartUSLiquid;
    // The names with "US" lead to separate units; plain "tsp" and "tbsp" still find Teaspoon and
    // Tablespoon further down.
    QTest::newRow("US tsp") << "US tsp" << TeaspoonUS;
    QTest::newRow("US tbsp") << "US tbsp" << TablespoonUS;
    QTest::newRow("month") << "month" << Month;
    // Short and long ton are found by their full names only in this table, while "ton" and "t"
    // belong to Ton.
    QTest::newRow("short ton") << "short ton" << ShortTon;
    QTest::newRow("long ton") << "long ton" << LongTon;
    // What the names next to them found before, they still find.
    QTest::newRow("hp") << "hp" << Horsepower;
    QTest::newRow("horsepower") << "horsepower" << Horsepower;
    QTest::newRow("kcal") << "kcal" << Kilocalorie;
    QTest::newRow("ton") << "ton" << Ton;
    QTest::newRow("t") << "t" << Ton;
    QTest::newRow("tsp") << "tsp" << Teaspoon;
    QTest::newRow("tbsp") << "tbsp" << Tablespoon;
    // The plain names do not follow one system: the pint is the imperial one, while "quart" and
    // "gal" find the US liquid units.
    QTest::newRow("pint") << "pint" << PintImperial;
    QTest::newRow("gal") << "gal" << GallonUSLiquid;
    QTest::newRow("year") << "year" << Year;
    QTest::newRow("mi") << "mi" << Mile;
    QTest::newRow("kW") << "kW" << Kilowatt;
    QTest::newRow("J") << "J" << Joule;
}

// Each name finds its unit across the catalogue, and no other unit answers
// to it in any category: the new units took no name from the others.
void TestCatalogue::everydayUnits()
{
    QFETCH(QString, name);
    QFETCH(UnitId, unit);
    const Converter converter;
    const Unit found = converter.unit(name);
    QCOMPARE(found.id(), unit);
    // The converter returns a single unit for a name, so a second holder of the name would stay
    // hidden behind it. Asking each category in turn brings it to light.
    for (const UnitCategory &category : converter.categories()) {
        // Without hasUnit(), a category that does not know the name would count as a conflict,
        // since what it returns is not the unit found.
        if (category.hasUnit(name) && category.unit(name) != found)
            QFAIL(qPrintable(QStringLiteral("%1 also names %2").arg(name, describe(category.unit(name)))));
    }
    // Every name of a unit leads back to it in its own category.
    for (const QString &other : found.category().allUnits()) {
        // allUnits() gives the names of the whole category, so this picks out those that lead to
        // the unit of this row. Each of them then has to find the same unit through the converter,
        // where another category could have claimed it.
        if (found.category().unit(other) == found)
            QCOMPARE(converter.unit(other).id(), unit);
    }
}

// Every unit converted to itself gives its number back exactly (through the
// reference unit, 0 degrees Fahrenheit came back as -5.7e-14). Currencies,
// whose conversion would look for a rate table, are left out.
void TestCatalogue::toItself()
{
    const Converter converter;
    for (const UnitCategory &category : converter.categories()) {
        if (category.hasOnlineConversionTable())
            continue;
        for (const Unit &unit : category.units()) {
            // Zero is the hardest case: an offset leaves a remainder, and a reciprocal pair such
            // as miles per gallon and liters per 100 km would divide by it. 0.1 and 37.7 have no
            // exact binary form, and the last two try small and large magnitudes.
            for (const double number : {0.0, 1.0, 0.1, 37.7, 1e-9, 3.3e7}) {
                const Value value(number, unit);
                const QString what = QStringLiteral("%1 %2").arg(number).arg(describe(unit));
                // The target can be given as a unit or by identifier, and the conversion can start
                // from the converter or from the value. All three ways have to return the number
                // untouched.
                for (const Value &result :
                     {converter.convert(value, unit), converter.convert(value, unit.id()), value.convertTo(unit)}) {
                    // Checked along with the number, because an equal number in another unit would
                    // not be the same value.
                    QVERIFY2(result.unit() == unit, qPrintable(what));
                    // Compared with == on purpose: QCOMPARE accepts doubles that differ by about
                    // one part in 1e12, so 37.70000000000001 would pass for 37.7.
                    QVERIFY2(result.number() == number, qPrintable(what));
                }
            }
        }
    }
}

// A unit of another category is no target, whichever form names it.
void TestCatalogue::foreignTarget()
{
    const Converter converter;
    const Value tenKm(10, QStringLiteral("km"));
    const Unit kilogram = converter.unit(QStringLiteral("kg"));
    // Both inputs are checked first. If either were null, the null results below could come from
    // that and would prove nothing about the category.
    QVERIFY(tenKm.isValid());
    QVERIFY(!kilogram.isNull());
    QVERIFY(tenKm.convertTo(kilogram).isNull());
    // The same refusal is expected whether the target is given as a unit, by identifier or by
    // name.
    QVERIFY(converter.convert(tenKm, kilogram).isNull());
    QVERIFY(converter.convert(tenKm, Kilogram).isNull());
    QVERIFY(converter.convert(tenKm, QStringLiteral("kg")).isNull());
    // Here the category knows the target but not the unit of the value. The check on the length
    // category below is the reverse: it knows the kilometer but not the kilogram.
    QVERIFY(converter.category(MassCategory).convert(tenKm, kilogram).isNull());
    QVERIFY(converter.category(MassCategory).convert(tenKm, QStringLiteral("g")).isNull());
    QVERIFY(converter.category(LengthCategory).convert(tenKm, kilogram).isNull());
    // Within the category the same value converts.
    QVERIFY(tenKm.convertTo(converter.unit(QStringLiteral("m"))).number() == 10000.0);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
