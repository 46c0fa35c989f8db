// Every unit that GNU units knows agrees with it to 1e-12 relative: the
// catalogue's figures against an independent reference. One row per unit:
// the unit, an amount of it, and the same amount as a GNU units expression,
// converted by GNU units to the category's reference unit. Where the
// catalogue defines a name otherwise than GNU units does, on purpose, the row
// gives the catalogue's definition in GNU units' terms and the reason.
//
// Skipped where the `units` program is not installed.

#include "support/identifiers.h"

#include <tallimo/converter.h>
#include <tallimo/identifiers.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using namespace Tallimo;

namespace
{
// One comparison. The amount is stated twice, as a number for Tallimo and inside the expression
// for GNU units, and the two must be changed together: {Celsius, 20} belongs with "tempC(20)".
struct Row {
    UnitId unit;
    // 1 is enough where a unit is a plain multiple of its reference. Scales with an offset,
    // logarithmic units and reciprocals use other amounts, because at 1 a mistake in the formula
    // can go unnoticed: a reciprocal of 1 is 1 again. A pace of 5 min/km, for instance, is 1000 m
    // in 300 s, or 3.33 m/s.
    double amount;
    const char *gnu;               // `amount` of the unit, as GNU units reads it
    const char *reason = nullptr; // why the row is not GNU units' own unit of that name
};

// Stands beside the 5 ml and 15 ml rows. The U.S. teaspoon is about 4.93 ml, so comparing the
// metric spoon with it would miss the tolerance by far.
constexpr const char *metricSpoon = "the metric spoon; GNU units' spoons are the U.S. ones (\"US tsp\", \"US tbsp\" here)";
// 4.1868 J against 4.184 J, a relative difference of about 7e-4 where only 1e-12 is allowed. That
// is why the rows spell out the _IT units.
constexpr const char *itCalorie = "the International Table calorie; GNU units' calorie is the thermochemical one";

// The units outside the SI prefix series, which come from the table below.
const Row rows[] = {
    // Length
    {Angstrom, 1, "angstrom"},
    {Inch, 1, "inch"},
    {Thou, 1, "thou"},
    {Foot, 1, "foot"},
    {Yard, 1, "yard"},
    {Mile, 1, "mile"},
    {NauticalMile, 1, "nauticalmile"},
    {LightYear, 1, "lightyear"},
    {Parsec, 1, "648000 au / pi", "the IAU's parsec (2015); GNU units' parsec is au / tan(arcsec)"},
    {AstronomicalUnit, 1, "au"},
    {Furlong, 1, "furlong"},
    {Chain, 1, "chain"},
    {Fathom, 1, "fathom"},
    {League, 1, "league"},
    {Rod, 1, "rod"},
    {Hand, 1, "hand"},
    {ScandinavianMile, 1, "10 km"},
    {EarthRadius, 1, "6378.1 km", "the IAU's nominal equatorial radius; GNU units' earthradius is the mean one"},
    {SolarRadius, 1, "695700 km"},
    // Area
    {Acre, 1, "intacre"},
    {SquareFoot, 1, "ft^2"},
    {SquareInch, 1, "inch^2"},
    {SquareMile, 1, "mile^2"},
    {SquareYard, 1, "yard^2"},
    {Are, 1, "are"},
    {Dunam, 1, "1000 m^2"},
    // Volume
    {CubicFoot, 1, "ft^3"},
    {CubicInch, 1, "inch^3"},
    {CubicMile, 1, "mile^3"},
    {FluidOunce, 1, "usfloz"},
    {Cup, 1, "uscup"},
    {Teaspoon, 1, "5 ml", metricSpoon},
    {Tablespoon, 1, "15 ml", metricSpoon},
    {GallonUSLiquid, 1, "usgallon"},
    {GallonImperial, 1, "brgallon"},
    {PintImperial, 1, "brpint"},
    {PintUSLiquid, 1, "uspint"},
    {OilBarrel, 1, "bbl"},
    {QuartUSLiquid, 1, "usquart"},
    {TeaspoonUS, 1, "usteaspoon"},
    {TablespoonUS, 1, "ustablespoon"},
    {CubicYard, 1, "yard^3"},
    {BoardFoot, 1, "boardfoot"},
    {CupMetric, 1, "metriccup"},
    {TablespoonAustralian, 1, "australiatablespoon"},
    {FluidOunceImperial, 1, "brfloz"},
    {QuartImperial, 1, "brquart"},
    {PintMetric, 1, "500 ml"},
    {AcreFoot, 1, "acrefoot"},
    {Bushel, 1, "bushel"},
    {Jigger, 1, "jigger"},
    {FluidDram, 1, "fluiddram"},
    // Mass
    {Ton, 1, "tonne"},
    {Carat, 1, "metriccarat"},
    {Pound, 1, "lb"},
    {Ounce, 1, "oz"},
    {TroyOunce, 1, "ozt"},
    {MassNewton, 1, "N / gravity"},
    {MassKilonewton, 1, "kN / gravity"},
    {Stone, 1, "stone"},
    {ShortTon, 1, "shortton"},
    {LongTon, 1, "longton"},
    {Grain, 1, "grain"},
    {ShortHundredweight, 1, "shorthundredweight"},
    {LongHundredweight, 1, "longhundredweight"},
    {Dalton, 1, "dalton"},
    // Pressure
    {Bar, 1, "bar"},
    {Millibar, 1, "millibar"},
    {Decibar, 1, "decibar"},
    {Torr, 1, "torr"},
    {TechnicalAtmosphere, 1, "at"},
    {Atmosphere, 1, "atm"},
    {PoundForcePerSquareInch, 1, "psi"},
    {InchesOfMercury, 1, "inHg"},
    {MillimetersOfMercury, 1, "mmHg"},
    {KilopoundForcePerSquareInch, 1, "ksi"},
    // Temperature (GNU units has no Delisle, Newton or Rømer scale)
    {Kelvin, 300, "tempK(300)"},
    {Celsius, 20, "tempC(20)"},
    {Celsius, -273.15, "tempC(-273.15)"},
    {Fahrenheit, 20, "tempF(20)"},
    {Fahrenheit, 98.6, "tempF(98.6)"},
    {Rankine, 20, "tempR(20)"},
    {Reaumur, 20, "tempreaumur(20)"},
    // Speed
    {KilometerPerHour, 1, "km/hr"},
    {MilePerHour, 1, "mph"},
    {FootPerSecond, 1, "ft/s"},
    {InchPerSecond, 1, "inch/s"},
    {Knot, 1, "knot"},
    {Mach, 1, "343 m/s", "sound in dry air at 20 \u00b0C; GNU units' mach is 331.46 m/s, at 0 \u00b0C"},
    {SpeedOfLight, 1, "c"},
    {Beaufort, 5, "beaufort(5)"},
    // Paces: an amount of them is the speed of one distance in that time.
    {MinutePerKilometer, 5, "km / (5 min)"},
    {MinutePerMile, 8, "mile / (8 min)"},
    {SecondPer100Meters, 90, "100 m / (90 s)"},
    // Energy
    {GuidelineDailyAmount, 1, "2000 kcal_IT"},
    {Electronvolt, 1, "eV"},
    {JoulePerMole, 1, "(J/mol) / avogadro"},
    {KilojoulePerMole, 1, "(kJ/mol) / avogadro"},
    {Rydberg, 1, "rydberg"},
    {Kilocalorie, 1, "kcal_IT", itCalorie},
    {BritishThermalUnit, 1, "btu"},
    {Erg, 1, "erg"},
    {PhotonWavelength, 500, "h c / (500 nm)"},
    {WattHour, 1, "Wh"},
    {KilowattHour, 1, "kWh"},
    {MegawattHour, 1, "MWh"},
    {GigawattHour, 1, "GWh"},
    {Calorie, 1, "calorie_IT", itCalorie},
    {ThermUS, 1, "UStherm"},
    {ThermEC, 1, "ECtherm"},
    {TonneOfOilEquivalent, 1, "toe"},
    {FoodCalorie, 1, "Calorie"},
    // Power
    {Horsepower, 1, "metrichorsepower",
     "\"hp\" is the metric horsepower; GNU units' hp is the mechanical one (\"hp(I)\" here)"},
    {DecibelKilowatt, 3, "dBk(3)"},
    {DecibelWatt, 3, "dBW(3)"},
    {DecibelMilliwatt, 3, "dBm(3)"},
    {DecibelMicrowatt, 3, "1e-6 dBW(3)"},
    {MechanicalHorsepower, 1, "hp"},
    // Time
    {Minute, 1, "min"},
    {Hour, 1, "hr"},
    {Day, 1, "day"},
    {Week, 1, "week"},
    {JulianYear, 1, "julianyear"},
    {LeapYear, 1, "leapyear"},
    {Year, 1, "365 day", "the common calendar year; GNU units' year is the tropical year"},
    {Month, 1, "365 day / 12", "a twelfth of the common calendar year; GNU units' month is a twelfth of the tropical year"},
    {MeanGregorianMonth, 1, "gregorianyear / 12"},
    {Fortnight, 1, "fortnight"},
    {Decade, 1, "10 * 365 day", "ten common calendar years; GNU units' decade is ten tropical years"},
    {Century, 1, "100 * 365 day", "a hundred common calendar years; GNU units' century is of tropical years"},
    {Millennium, 1, "1000 * 365 day", "a thousand common calendar years; GNU units' millennium is of tropical years"},
    // Fuel efficiency: one distance per volume is this many liters per 100 km
    {MilePerUsGallon, 1, "usgallon / mile"},
    {MilePerImperialGallon, 1, "brgallon / mile"},
    {KilometerPerLiter, 1, "l / km"},
    // Density
    {KilogramPerLiter, 1, "kg/l"},
    {GramPerLiter, 1, "g/l"},
    {GramPerMilliliter, 1, "g/ml"},
    {OuncePerCubicInch, 1, "oz/inch^3"},
    {OuncePerCubicFoot, 1, "oz/ft^3"},
    {PoundPerCubicInch, 1, "lb/inch^3"},
    {PoundPerCubicFoot, 1, "lb/ft^3"},
    {PoundPerCubicYard, 1, "lb/yd^3"},
    // Acceleration
    {FootPerSecondSquared, 1, "ft/s^2"},
    {StandardGravity, 1, "gravity"},
    // Force
    {Dyne, 1, "dyne"},
    {Kilopond, 1, "kgf"},
    {PoundForce, 1, "lbf"},
    {Poundal, 1, "poundal"},
    // Angle
    {Radian, 1, "radian"},
    {Gradian, 1, "gon"},
    {AngleMinute, 1, "arcmin"},
    {AngleSecond, 1, "arcsec"},
    // Frequency
    {RevolutionPerMinute, 1, "1/min", "GNU units' rpm counts a revolution as 2\u03c0 radians"},
    // Thermal quantities
    {BtuPerFootHourFahrenheit, 1, "btu / (ft hr degF)"},
    {BtuPerSquareFootHourFahrenheitPerInch, 1, "btu inch / (ft^2 hr degF)"},
    {BtuPerHourPerSquareFoot, 1, "btu / (hr ft^2)"},
    {BtuPerHourPerCubicFoot, 1, "btu / (hr ft^3)"},
    // Voltage
    {Statvolt, 1, "statvolt"},
    // Permeability
    {MilliDarcy, 1, "millidarcy"},
    {PermeabilitySquareMicrometer, 1, "micrometer^2"},
    // Binary data
    {Yobibyte, 1, "yobibyte"}, {Yobibit, 1, "yobibit"}, {Yottabyte, 1, "yottabyte"}, {Yottabit, 1, "yottabit"},
    {Zebibyte, 1, "zebibyte"}, {Zebibit, 1, "zebibit"}, {Zettabyte, 1, "zettabyte"}, {Zettabit, 1, "zettabit"},
    {Exbibyte, 1, "exbibyte"}, {Exbibit, 1, "exbibit"},   {Exabyte, 1, "exabyte"},     {Exabit, 1, "exabit"},
    {Pebibyte, 1, "pebibyte"}, {Pebibit, 1, "pebibit"},   {Petabyte, 1, "petabyte"},   {Petabit, 1, "petabit"},
    {Tebibyte, 1, "tebibyte"}, {Tebibit, 1, "tebibit"},   {Terabyte, 1, "terabyte"},   {Terabit, 1, "terabit"},
    {Gibibyte, 1, "gibibyte"}, {Gibibit, 1, "gibibit"},   {Gigabyte, 1, "gigabyte"},   {Gigabit, 1, "gigabit"},
    {Mebibyte, 1, "mebibyte"}, {Mebibit, 1, "mebibit"},   {Megabyte, 1, "megabyte"},   {Megabit, 1, "megabit"},
    {Kibibyte, 1, "kibibyte"}, {Kibibit, 1, "kibibit"},   {Kilobyte, 1, "kilobyte"},   {Kilobit, 1, "kilobit"},
    {Byte, 1, "byte"},
    // Data rate
    {BitPerSecond, 1, "bit/s"},
    {KilobitPerSecond, 1, "kilobit/s"},
    {MegabitPerSecond, 1, "megabit/s"},
    {GigabitPerSecond, 1, "gigabit/s"},
    {TerabitPerSecond, 1, "terabit/s"},
    {KibibitPerSecond, 1, "kibibit/s"},
    {MebibitPerSecond, 1, "mebibit/s"},
    {GibibitPerSecond, 1, "gibibit/s"},
    {BytePerSecond, 1, "byte/s"},
    {KilobytePerSecond, 1, "kilobyte/s"},
    {MegabytePerSecond, 1, "megabyte/s"},
    {GigabytePerSecond, 1, "gigabyte/s"},
    {TerabytePerSecond, 1, "terabyte/s"},
    {KibibytePerSecond, 1, "kibibyte/s"},
    {MebibytePerSecond, 1, "mebibyte/s"},
    {GibibytePerSecond, 1, "gibibyte/s"},
    // Torque
    {NewtonMeter, 1, "N m"},
    {KilonewtonMeter, 1, "kN m"},
    {KilogramForceMeter, 1, "kgf m"},
    {PoundForceFoot, 1, "lbf ft"},
    {PoundForceInch, 1, "lbf inch"},
    {OunceForceInch, 1, "oz force inch"},
    // Volumetric flow
    {CubicMeterPerSecond, 1, "m^3/s"},
    {CubicMeterPerHour, 1, "m^3/hr"},
    {LiterPerSecond, 1, "liter/s"},
    {LiterPerMinute, 1, "liter/min"},
    {GallonPerMinute, 1, "usgallon/min"},
    {CubicFootPerMinute, 1, "ft^3/min"},
    // Angular speed
    {RadianPerSecond, 1, "radian/s"},
    {DegreePerSecond, 1, "degree/s"},
    {AngularRevolutionPerMinute, 1, "revolution/min"},
    {AngularRevolutionPerSecond, 1, "revolution/s"},
    // Proportion
    {Percent, 1, "percent"},
    {Permille, 1, "1e-3"},
    {Permyriad, 1, "1e-4"},
    {PartPerMillion, 1, "ppm"},
    {PartPerBillion, 1, "ppb"},
    {Karat, 1, "karat"},
};

// The SI prefix series: member i is GNU units' prefix i and base unit.
struct Series {
    // The yotta member. The other 20 must follow it in UnitId without gaps, from the largest
    // prefix to the smallest, because members are reached as first + i.
    UnitId first;
    // Written out in full, so that a prefix name can be put straight in front of it: "kilo" and
    // "meter" make "kilometer".
    const char *gnuBase;
    // Exponent applied to the prefixed unit as a whole. Member 7 of the square meters becomes
    // "kilometer^2", which is (1000 m)^2 = 1e6 m^2 and not 1000 m^2.
    int power;
};

// 14 series of 21 members, giving 294 comparisons. A unit belongs here only if it has the complete
// run of prefixes; anything else needs a row in the table above. Grams are the base for mass, so
// the kilogram is simply member 7.
const Series series[] = {
    {Yottameter, "meter", 1}, {SquareYottameter, "meter", 2}, {CubicYottameter, "meter", 3},
    {Yottaliter, "liter", 1}, {Yottagram, "gram", 1},         {Yottapascal, "pascal", 1},
    {Yottajoule, "joule", 1}, {Yottawatt, "watt", 1},         {Yottasecond, "second", 1},
    {Yottanewton, "newton", 1}, {Yottahertz, "hertz", 1},     {Yottavolt, "volt", 1},
    {Yottaampere, "ampere", 1}, {Yottaohm, "ohm", 1},
};

// The order must match the UnitId order within each series, since the index is shared. The empty
// string at index 10 is the unprefixed base unit. There are 21 entries, the same number that both
// loops over the series count to.
const char *const gnuPrefixes[] = {"yotta", "zetta", "exa",   "peta",  "tera",  "giga", "mega",
                                   "kilo",  "hecto", "deca",  "",      "deci",  "centi", "milli",
                                   "micro", "nano",  "pico",  "femto", "atto",  "zepto", "yocto"};

// Each category's reference unit, as GNU units writes it.
const QHash<int, const char *> &references()
{
    // Each entry has to be the unit that toDefault() returns amounts in, which is not always the
    // SI one: mass is in grams, angles in degrees, permeability in darcies, fuel efficiency in
    // liters per 100 km. With "kg" for mass, a pound would be expected as 0.4536 while Tallimo
    // gives 453.6. Currencies have no entry, and a lookup for a category without one yields a null
    // pointer, which agrees() rejects.
    static const QHash<int, const char *> map = {
        {LengthCategory, "m"},
        {AreaCategory, "m^2"},
        {VolumeCategory, "m^3"},
        {TemperatureCategory, "K"},
        {SpeedCategory, "m/s"},
        {MassCategory, "g"},
        {PressureCategory, "Pa"},
        {EnergyCategory, "J"},
        {PowerCategory, "W"},
        {TimeCategory, "s"},
        {FuelEfficiencyCategory, "l / (100 km)"},
        {DensityCategory, "kg/m^3"},
        {AccelerationCategory, "m/s^2"},
        {AngleCategory, "degree"},
        {FrequencyCategory, "Hz"},
        {ForceCategory, "N"},
        {ThermalConductivityCategory, "W / (m K)"},
        {ThermalFluxDensityCategory, "W/m^2"},
        {ThermalGenerationCategory, "W/m^3"},
        {VoltageCategory, "V"},
        {ElectricalCurrentCategory, "A"},
        {ElectricalResistanceCategory, "ohm"},
        {PermeabilityCategory, "darcy"},
        {BinaryDataCategory, "bit"},
        {DataRateCategory, "bit/s"},
        {TorqueCategory, "N m"},
        {VolumetricFlowCategory, "m^3/s"},
        {AngularSpeedCategory, "radian/s"},
        {ProportionCategory, "1"},
    };
    return map;
}

// Path of the GNU units program: the one configured at build time through TALLIMO_GNU_UNITS if it
// can be executed, otherwise the first `units` on the PATH. The result is empty if neither exists,
// which initTestCase() uses as its sign to skip.
QString gnuUnits()
{
    const QString configured = QString::fromUtf8(TALLIMO_GNU_UNITS);
    if (QFileInfo(configured).isExecutable())
        return configured;
    return QStandardPaths::findExecutable(QStringLiteral("units"));
}
} // namespace

// agrees_data() turns both tables into test rows, and agrees() runs the GNU program once per row
// and compares the two figures. everyUnitIsCompared() then looks from the other side, walking the
// catalogue to find units that neither table covers, so that a new unit cannot go unchecked
// unnoticed.
class TestGnuUnits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void agrees_data();
    void agrees();
    void everyUnitIsCompared();
};

void TestGnuUnits::initTestCase()
{
    // A skip in initTestCase() skips every test of the class, so agrees() can count on a non-empty
    // path. It also leaves out everyUnitIsCompared(), although that test never starts the program.
    if (gnuUnits().isEmpty())
        QSKIP("GNU units (the program `units`) is not installed: the reference comparison is skipped");
}

void TestGnuUnits::agrees_data()
{
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("gnu");
    QTest::addColumn<QString>("reason");

    const Converter converter;
    // Adds one test row; both tables go through it, so their rows are named alike.
    const auto add = [&converter](UnitId id, double amount, const QByteArray &gnu, const char *reason) {
        const Unit unit = converter.unit(id);
        // The id comes first because symbols repeat between categories, "nm" being both a length
        // and a photon wavelength. The amount at the end tells apart rows of the same unit, such
        // as the two for Celsius. With 17 digits it shows the exact double, so -273.15 appears as
        // -273.14999999999998.
        const QByteArray name = QByteArray::number(int(id)) + ' ' + unit.symbol().toUtf8() + " ("
            + unit.description().toUtf8() + ") " + QByteArray::number(amount, 'g', 17);
        QTest::newRow(name.constData()) << id << amount << QString::fromUtf8(gnu)
                                        << QString::fromUtf8(reason ? reason : "");
    };
    for (const Row &row : rows)
        add(row.unit, row.amount, row.gnu, row.reason);
    for (const Series &s : series) {
        // The count must equal the length of gnuPrefixes and of each id run; going further would
        // read past the array and step into the ids of another unit.
        for (int i = 0; i < 21; ++i) {
            // For i = 7 and the base "meter" this gives "kilometer"; for i = 10 it is just
            // "meter".
            QByteArray gnu = QByteArray(gnuPrefixes[i]) + s.gnuBase;
            if (s.power > 1)
                gnu += '^' + QByteArray::number(s.power);
            // Amount 1 suffices, as prefixed units are plain multiples of their reference.
            add(UnitId(s.first + i), 1, gnu, nullptr);
        }
    }
}

// The unit's amount in the category's reference unit, against what GNU units
// makes of the expression, to 1e-12 relative.
void TestGnuUnits::agrees()
{
    QFETCH(UnitId, unit);
    QFETCH(double, amount);
    QFETCH(QString, gnu);
    const Unit ours = Converter().unit(unit);
    // A null unit means that the id in the table is not in the catalogue.
    QVERIFY(!ours.isNull());
    // Both sides must end up in the same unit, so the target for GNU units is chosen by the
    // category of our unit.
    const char *reference = references().value(ours.categoryId());
    QVERIFY(reference);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // This variable can name a file of personal definitions, which could change what the reference
    // answers from one machine to another.
    environment.remove(QStringLiteral("MYUNITSFILE"));
    process.setProcessEnvironment(environment);
    // -f '' reads the standard definitions only, never a personal file.
    process.start(gnuUnits(), {QStringLiteral("-f"), QString(), QStringLiteral("-t"), QStringLiteral("-d"),
                               QStringLiteral("15"), gnu, QString::fromUtf8(reference)});
    // Also false if the program could not be started, so that case fails here and not at the
    // parsing below. The limit of 30 seconds applies to each row, as each has its own process.
    QVERIFY(process.waitForFinished(30000));
    // -t reduces the answer to the bare number, and trimming removes the line end. The 15 digits
    // asked for with -d keep the rounding of the printed figure well below the 1e-12 tolerance.
    const QByteArray output = process.readAllStandardOutput().trimmed();
    bool ok = false;
    const double expected = output.toDouble(&ok);
    // Error text does not parse as a number, and a failing exit code is refused even if something
    // numeric was printed. Standard output and standard error are both put in the message, so the
    // program's own explanation is seen whichever one it used.
    QVERIFY2(ok && process.exitCode() == 0,
             qPrintable(QStringLiteral("GNU units cannot convert \"%1\" to \"%2\": %3")
                            .arg(gnu, QString::fromUtf8(reference),
                                 QString::fromUtf8(output + process.readAllStandardError()))));

    // Goes through the unit's own formula, offset or reciprocal included: 500 nm of photon
    // wavelength becomes 3.97e-19 J, to be matched by "h c / (500 nm)".
    const double actual = ours.toDefault(amount);
    // The tolerance scales with the expected figure, so 1e-24 is held to the same relative
    // precision as 1e24. If the expected figure is 0, as for -273.15 °C in kelvins, nothing is
    // tolerated and the result must be exactly 0. A NaN on either side fails, since the comparison
    // is then false.
    QVERIFY2(std::fabs(actual - expected) <= 1e-12 * std::fabs(expected),
             qPrintable(QStringLiteral("%1 %2 is %3 %4 here, but GNU units makes %5 of \"%6\"")
                            .arg(amount, 0, 'g', 17)
                            .arg(ours.symbol())
                            .arg(actual, 0, 'g', 17)
                            .arg(QString::fromUtf8(reference))
                            .arg(expected, 0, 'g', 17)
                            .arg(gnu)));
}

// Each unit outside the three scales GNU units lacks, the reference units and
// the currencies has its row: a new unit needs one.
void TestGnuUnits::everyUnitIsCompared()
{
    // Ids as a set, so units with several rows, such as Fahrenheit, count once.
    QSet<int> compared;
    for (const Row &row : rows)
        compared.insert(row.unit);
    for (const Series &s : series) {
        // Must enumerate the same members as agrees_data(); a longer run here would report units
        // as compared that never were.
        for (int i = 0; i < 21; ++i)
            compared.insert(s.first + i);
    }
    // The three temperature scales come first, then reference units that belong to no prefix
    // series; a row for one of those would compare the unit with itself. Other reference units,
    // such as the joule, are reached through their series anyway.
    const QSet<int> without = {Delisle, TemperatureNewton, Romer, MeterPerSecond, LiterPer100Kilometers,
                               KilogramPerCubicMeter, MeterPerSecondSquared, Degree, WattPerMeterKelvin,
                               WattPerSquareMeter, WattPerCubicMeter, Darcy, Bit};
    for (const UnitCategory &category : Converter().categories()) {
        // references() has no target for currencies, so agrees() could not compare them.
        if (category.id() == CurrencyCategory)
            continue;
        for (const Unit &unit : category.units()) {
            // QVERIFY2 leaves the function at the first failure, so only one uncovered unit is
            // named per run.
            if (!without.contains(unit.id()))
                QVERIFY2(compared.contains(unit.id()),
                         qPrintable(QStringLiteral("unit %1 (%2) has no row").arg(unit.id()).arg(unit.symbol())));
        }
    }
}

QTEST_GUILESS_MAIN(TestGnuUnits)
#include "test_gnu_units.moc"
