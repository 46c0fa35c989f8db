// Writes docs/units.md, the reference of every unit of the catalogue: per
// category, each unit's identifier, symbol, names, its size in the
// category's reference unit (the double the library computes with) and the
// definition that size comes from.
//
//   tallimo-units-doc             writes the document on standard output
//   tallimo-units-doc --check F   exits with 1 unless F holds exactly that document
//
// Sizes are read from the built catalogue; the definitions are the texts
// below. A unit without a definition is an error, so that no unit enters the
// catalogue undocumented.

#include "core/names_p.h"
#include "core/qtcompat_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <tallimo/converter.h>
#include <tallimo/identifiers.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstring>

using namespace Tallimo;

namespace
{
struct Definition {
    UnitId id;
    const char *text;
};

// The definitions of the units outside the SI prefix series, in the words of
// the conventions that define them.
constexpr Definition definitions[] = {
    // Length
    {Angstrom, "10^-10 m"},
    {Inch, "0.0254 m, the international inch (1959)"},
    {Thou, "0.001 in"},
    {Foot, "12 in, 0.3048 m"},
    {Yard, "3 ft, 0.9144 m, the international yard (1959)"},
    {Mile, "1760 yd, 1609.344 m, the international mile (1959)"},
    {NauticalMile, "1852 m, the international nautical mile"},
    {LightYear, "299792458 m/s for a Julian year of 365.25 days (IAU)"},
    {Parsec, "648000/\u03c0 astronomical units (IAU 2015); the double nearest it"},
    {AstronomicalUnit, "149597870700 m (IAU 2012)"},
    {Furlong, "10 chains, 660 ft, 201.168 m"},
    {Chain, "66 ft, 20.1168 m"},
    {Fathom, "6 ft, 1.8288 m"},
    {League, "3 mi, 4828.032 m"},
    {Rod, "16.5 ft, 5.0292 m (a quarter chain)"},
    {Hand, "4 in, 0.1016 m"},
    {ScandinavianMile, "10 km"},
    {EarthRadius, "6378.1 km, the IAU's nominal equatorial radius (2015)"},
    {SolarRadius, "695700 km, the IAU's nominal solar radius (2015)"},
    // Area
    {Acre, "43560 ft\u00b2, 4046.8564224 m\u00b2, the international acre"},
    {SquareFoot, "(0.3048 m)\u00b2"},
    {SquareInch, "(0.0254 m)\u00b2"},
    {SquareMile, "(1609.344 m)\u00b2"},
    {SquareYard, "(0.9144 m)\u00b2"},
    {Are, "100 m\u00b2"},
    {Dunam, "1000 m\u00b2"},
    // Volume
    {CubicFoot, "(0.3048 m)\u00b3"},
    {CubicInch, "(0.0254 m)\u00b3"},
    {CubicMile, "(1609.344 m)\u00b3"},
    {FluidOunce, "1/128 U.S. liquid gallon"},
    {Cup, "1/16 U.S. liquid gallon"},
    {Teaspoon, "5 ml, the metric teaspoon (the U.S. one is \"US tsp\")"},
    {Tablespoon, "15 ml, the metric tablespoon (the U.S. one is \"US tbsp\")"},
    {GallonUSLiquid, "231 in\u00b3, 3.785411784 l"},
    {GallonImperial, "4.54609 l (UK Weights and Measures Act 1985)"},
    {PintImperial, "1/8 imperial gallon"},
    {PintUSLiquid, "1/8 U.S. liquid gallon"},
    {OilBarrel, "42 U.S. liquid gallons"},
    {QuartUSLiquid, "1/4 U.S. liquid gallon"},
    {TeaspoonUS, "1/768 U.S. liquid gallon (1/3 U.S. tablespoon)"},
    {TablespoonUS, "1/256 U.S. liquid gallon (1/2 U.S. fluid ounce)"},
    {CubicYard, "(0.9144 m)\u00b3"},
    {BoardFoot, "144 in\u00b3 (1 ft \u00d7 1 ft \u00d7 1 in)"},
    {CupMetric, "250 ml"},
    {TablespoonAustralian, "20 ml, four metric teaspoons"},
    {FluidOunceImperial, "1/160 imperial gallon, 28.4130625 ml"},
    {QuartImperial, "1/4 imperial gallon, 1.1365225 l"},
    {PintMetric, "500 ml"},
    {AcreFoot, "43560 ft\u00b3"},
    {Bushel, "2150.42 in\u00b3, the U.S. (Winchester) bushel"},
    {Jigger, "1.5 U.S. fluid ounces"},
    {FluidDram, "1/8 U.S. fluid ounce"},
    // Mass, in grams
    {Ton, "10^6 g, the metric ton (tonne)"},
    {Carat, "0.2 g, the metric carat"},
    {Pound, "453.59237 g, the international pound (1959)"},
    {Ounce, "1/16 lb"},
    {TroyOunce, "31.1034768 g, 1/12 troy pound"},
    {MassNewton, "the mass that weighs 1 N under standard gravity: 1000/9.80665 g"},
    {MassKilonewton, "the mass that weighs 1 kN under standard gravity: 10^6/9.80665 g"},
    {Stone, "14 lb"},
    {ShortTon, "2000 lb"},
    {LongTon, "2240 lb"},
    {Grain, "64.79891 mg, 1/7000 lb"},
    {ShortHundredweight, "100 lb"},
    {LongHundredweight, "112 lb"},
    {Dalton, "1.66053906660 \u00d7 10^-27 kg (CODATA 2018)"},
    // Pressure
    {Bar, "10^5 Pa"},
    {Millibar, "100 Pa"},
    {Decibar, "10^4 Pa"},
    {Torr, "1/760 standard atmosphere, 101325/760 Pa"},
    {TechnicalAtmosphere, "1 kgf/cm\u00b2, 98066.5 Pa"},
    {Atmosphere, "101325 Pa, the standard atmosphere"},
    {PoundForcePerSquareInch, "1 lbf/in\u00b2: 0.45359237 kg \u00d7 9.80665 m/s\u00b2 / (0.0254 m)\u00b2"},
    {KilopoundForcePerSquareInch, "1000 psi"},
    {InchesOfMercury, "25.4 mmHg, 3386.388640341 Pa"},
    {MillimetersOfMercury,
     "1 mm of mercury of the conventional density 13.5951 g/cm\u00b3 under standard gravity, 133.322387415 Pa"},
    // Temperature
    {Celsius, "K = \u00b0C + 273.15"},
    {Fahrenheit, "K = (\u00b0F + 459.67) \u00d7 5/9"},
    {Rankine, "5/9 K"},
    {Delisle, "K = 373.15 \u2212 \u00b0De \u00d7 2/3"},
    {TemperatureNewton, "K = \u00b0N \u00d7 100/33 + 273.15"},
    {Reaumur, "K = \u00b0R\u00e9 \u00d7 5/4 + 273.15"},
    {Romer, "K = (\u00b0R\u00f8 \u2212 7.5) \u00d7 40/21 + 273.15"},
    // Speed
    {KilometerPerHour, "1000/3600 m/s"},
    {MilePerHour, "1609.344/3600 m/s"},
    {FootPerSecond, "0.3048 m/s"},
    {InchPerSecond, "0.0254 m/s"},
    {Knot, "1 nmi/h, 1852/3600 m/s"},
    {Mach, "343 m/s, the speed of sound in dry air at 20 \u00b0C"},
    {SpeedOfLight, "299792458 m/s"},
    {Beaufort, "m/s = 0.836 \u00d7 B^(3/2)"},
    // Energy
    {GuidelineDailyAmount, "2000 kcal, 8373600 J"},
    {Electronvolt, "1.602176634e-19 J (SI 2019)"},
    {JoulePerMole, "1 J per 6.02214076e23 particles (SI 2019), the energy of one particle"},
    {KilojoulePerMole, "1 kJ per 6.02214076e23 particles (SI 2019), the energy of one particle"},
    {Rydberg, "2.1798723611035e-18 J (CODATA 2018)"},
    {Kilocalorie, "4186.8 J, the International Table kilocalorie"},
    {BritishThermalUnit, "1055.05585262 J, the International Table Btu"},
    {Erg, "10^-7 J"},
    {PhotonWavelength, "the energy of a photon of that wavelength: J = h c / (nm \u00d7 10^-9), "
                       "h = 6.62607015e-34 J s, c = 299792458 m/s"},
    {WattHour, "3600 J"},
    {KilowattHour, "3.6 \u00d7 10^6 J"},
    {MegawattHour, "3.6 \u00d7 10^9 J"},
    {GigawattHour, "3.6 \u00d7 10^12 J"},
    {Calorie, "4.1868 J, the International Table calorie (1/1000 kcal)"},
    {ThermUS, "105480400 J, the U.S. therm (100000 Btu at 59 \u00b0F)"},
    {ThermEC, "105506000 J, the European Community's therm"},
    {TonneOfOilEquivalent, "41.868 GJ, 10^7 kcal (IT)"},
    {FoodCalorie, "4184 J, the Calorie of food labels (the thermochemical kilocalorie)"},
    // Power
    {Horsepower, "75 kgf\u00b7m/s, 735.49875 W, the metric horsepower"},
    {DecibelKilowatt, "W = 10^(dBk/10) \u00d7 1000"},
    {DecibelWatt, "W = 10^(dBW/10)"},
    {DecibelMilliwatt, "W = 10^(dBm/10) \u00d7 0.001"},
    {DecibelMicrowatt, "W = 10^(dB\u00b5W/10) \u00d7 10^-6"},
    {MechanicalHorsepower, "550 ft\u00b7lbf/s, 745.69987158227022 W, the mechanical (imperial) horsepower"},
    // Time
    {Minute, "60 s"},
    {Hour, "60 min"},
    {Day, "24 h"},
    {Week, "7 d"},
    {JulianYear, "365.25 d"},
    {LeapYear, "366 d"},
    {Year, "365 d, the common calendar year"},
    {Month, "365 d / 12, 2628000 s: twelve months make a year"},
    {MeanGregorianMonth, "365.2425 d / 12, 2629746 s, the mean month of the Gregorian calendar"},
    {Fortnight, "14 d"},
    {Decade, "10 years of 365 d"},
    {Century, "100 years of 365 d"},
    {Millennium, "1000 years of 365 d"},
    // Fuel efficiency, against liters per 100 kilometers
    {MilePerUsGallon, "l/100 km = 100 \u00d7 3.785411784 / 1.609344 / mpg"},
    {MilePerImperialGallon, "l/100 km = 100 \u00d7 4.54609 / 1.609344 / mpg"},
    {KilometerPerLiter, "l/100 km = 100 / (km/l)"},
    // Density
    {KilogramPerLiter, "1000 kg/m\u00b3"},
    {GramPerLiter, "1 kg/m\u00b3"},
    {GramPerMilliliter, "1000 kg/m\u00b3"},
    {OuncePerCubicInch, "1/16 lb per (0.0254 m)\u00b3"},
    {OuncePerCubicFoot, "1/16 lb per (0.3048 m)\u00b3"},
    {PoundPerCubicInch, "0.45359237 kg per (0.0254 m)\u00b3"},
    {PoundPerCubicFoot, "0.45359237 kg per (0.3048 m)\u00b3"},
    {PoundPerCubicYard, "0.45359237 kg per (0.9144 m)\u00b3"},
    // Acceleration
    {FootPerSecondSquared, "0.3048 m/s\u00b2"},
    {StandardGravity, "9.80665 m/s\u00b2, standard gravity"},
    // Force
    {Dyne, "10^-5 N"},
    {Kilopond, "1 kg under standard gravity, 9.80665 N"},
    {PoundForce, "0.45359237 kg \u00d7 9.80665 m/s\u00b2"},
    {Poundal, "1 lb\u00b7ft/s\u00b2, 0.45359237 \u00d7 0.3048 N"},
    // Angle
    {Radian, "360/(2\u03c0) degrees"},
    {Gradian, "0.9\u00b0"},
    {AngleMinute, "1/60\u00b0"},
    {AngleSecond, "1/3600\u00b0"},
    // Frequency
    {RevolutionPerMinute, "1/60 Hz"},
    // Thermal quantities
    {BtuPerFootHourFahrenheit, "1 Btu / (ft \u00b7 h \u00b7 \u00b0F): 1055.05585262 J / (0.3048 m \u00d7 3600 s \u00d7 5/9 K)"},
    {BtuPerSquareFootHourFahrenheitPerInch,
     "1 Btu \u00b7 in / (ft\u00b2 \u00b7 h \u00b7 \u00b0F): 1055.05585262 J \u00d7 0.0254 m / ((0.3048 m)\u00b2 \u00d7 3600 s "
     "\u00d7 5/9 K)"},
    {BtuPerHourPerSquareFoot, "1 Btu / (h \u00b7 ft\u00b2): 1055.05585262 J / (3600 s \u00d7 (0.3048 m)\u00b2)"},
    {BtuPerHourPerCubicFoot, "1 Btu / (h \u00b7 ft\u00b3): 1055.05585262 J / (3600 s \u00d7 (0.3048 m)\u00b3)"},
    // Voltage
    {Statvolt, "299.792458 V (c \u00d7 10^-6 V s/m)"},
    // Permeability
    {Darcy, "1 cP \u00d7 1 cm\u00b2/s / 1 atm: 10^-7/101325 m\u00b2, about 0.9869233 \u00b5m\u00b2"},
    {MilliDarcy, "10^-3 Darcy"},
    {PermeabilitySquareMicrometer, "10^-12 m\u00b2, 1.01325 Darcy"},
    // Paces
    {MinutePerKilometer, "reciprocal: x min/km is 1000/60/x m/s"},
    {MinutePerMile, "reciprocal: x min/mi is 1609.344/60/x m/s"},
    {SecondPer100Meters, "reciprocal: x s/100 m is 100/x m/s"},
    // Proportion
    {Percent, "1/100"},
    {Permille, "1/1000"},
    {Permyriad, "1/10000"},
    {PartPerMillion, "10^-6"},
    {PartPerBillion, "10^-9"},
    {Karat, "1/24, the purity of gold"},
    // Binary data
    {Byte, "8 bits"},
    // Data rate
    {KilobitPerSecond, "10^3 bit/s"},
    {MegabitPerSecond, "10^6 bit/s"},
    {GigabitPerSecond, "10^9 bit/s"},
    {TerabitPerSecond, "10^12 bit/s"},
    {KibibitPerSecond, "1024 bit/s"},
    {MebibitPerSecond, "1024^2 bit/s"},
    {GibibitPerSecond, "1024^3 bit/s"},
    {BytePerSecond, "8 bit/s"},
    {KilobytePerSecond, "10^3 B/s"},
    {MegabytePerSecond, "10^6 B/s"},
    {GigabytePerSecond, "10^9 B/s"},
    {TerabytePerSecond, "10^12 B/s"},
    {KibibytePerSecond, "1024 B/s"},
    {MebibytePerSecond, "1024^2 B/s"},
    {GibibytePerSecond, "1024^3 B/s"},
    // Torque
    {KilonewtonMeter, "10^3 N\u00b7m"},
    {KilogramForceMeter, "9.80665 N \u00b7 1 m"},
    {PoundForceFoot, "0.45359237 kg \u00d7 9.80665 m/s\u00b2 \u00d7 0.3048 m"},
    {PoundForceInch, "0.45359237 kg \u00d7 9.80665 m/s\u00b2 \u00d7 0.0254 m"},
    {OunceForceInch, "1/16 lbf\u00b7in"},
    // Volumetric flow
    {CubicMeterPerHour, "1 m\u00b3 per 3600 s"},
    {LiterPerSecond, "10^-3 m\u00b3/s"},
    {LiterPerMinute, "10^-3 m\u00b3 per 60 s"},
    {GallonPerMinute, "1 U.S. liquid gallon (3.785411784 l) per minute"},
    {CubicFootPerMinute, "0.028316846592 m\u00b3 per minute"},
    // Angular speed
    {DegreePerSecond, "\u03c0/180 rad/s"},
    {AngularRevolutionPerMinute, "2\u03c0 rad per minute (the frequency's RPM is the same rate as 1/60 Hz)"},
    {AngularRevolutionPerSecond, "2\u03c0 rad/s"},
};

// The SI prefix series: their members are defined by their prefix.
struct Series {
    UnitId first;
    const char *base; // the unprefixed member's symbol
    int power;        // 1 plain, 2 square, 3 cubic
};

constexpr Series series[] = {
    {Yottameter, "m", 1},     {SquareYottameter, "m", 2}, {CubicYottameter, "m", 3}, {Yottaliter, "l", 1},
    {Yottagram, "g", 1},      {Yottapascal, "Pa", 1},     {Yottajoule, "J", 1},      {Yottawatt, "W", 1},
    {Yottasecond, "s", 1},    {Yottanewton, "N", 1},      {Yottahertz, "Hz", 1},     {Yottavolt, "V", 1},
    {Yottaampere, "A", 1},    {Yottaohm, "\u03a9", 1},
};

constexpr int prefixExponents[] = {24, 21, 18, 15, 12, 9, 6, 3, 2, 1, 0, -1, -2, -3, -6, -9, -12, -15, -18, -21, -24};
constexpr const char *prefixNames[] = {"yotta", "zetta", "exa",   "peta",  "tera",  "giga", "mega",
                                       "kilo",  "hecto", "deca",  "",      "deci",  "centi", "milli",
                                       "micro", "nano",  "pico",  "femto", "atto",  "zepto", "yocto"};

QString number(double x)
{
    return QtCompat::shortestNumber(x);
}

// The definition of a member of a prefix series, or a null string.
QString seriesDefinition(UnitId id)
{
    for (const Series &s : series) {
        const int offset = id - s.first;
        if (offset < 0 || offset > 20)
            continue;
        const QString base = QString::fromUtf8(s.base);
        if (offset == 10)
            return s.first == Yottaliter ? QStringLiteral("10^-3 m\u00b3") : QString(); // else the reference unit
        const QString factor = QStringLiteral("10^%1 %2").arg(prefixExponents[offset]).arg(base);
        const QString prefix = QString::fromLatin1(prefixNames[offset]);
        if (s.power == 1)
            return QStringLiteral("%1: %2").arg(prefix, factor);
        return QStringLiteral("%1: (%2)%3").arg(prefix, factor, QString(QChar(s.power == 2 ? 0x00b2 : 0x00b3)));
    }
    return QString();
}

// A binary data unit: 2^n or 10^n bits or bytes.
QString dataDefinition(const Unit &unit, double size)
{
    if (unit.id() == Bit)
        return QString();
    const bool bytes = unit.symbol().endsWith(QLatin1Char('B'));
    double count = bytes ? size / 8 : size;
    const QString what = bytes ? QStringLiteral("bytes") : QStringLiteral("bits");
    for (int n = 1; n <= 90; ++n) {
        if (std::exp2(n) == count)
            return QStringLiteral("2^%1 %2").arg(n).arg(what);
    }
    for (int n = 1; n <= 24; ++n) {
        if (std::pow(10.0, n) == count)
            return QStringLiteral("10^%1 %2").arg(n).arg(what);
    }
    return QString();
}

QString cell(QString text)
{
    return text.replace(QLatin1Char('|'), QLatin1String("\\|"));
}

QString names(const UnitPrivate &unit)
{
    QStringList list;
    for (const QString &name : unit.synonyms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString quoted = QLatin1Char('`') + name + QLatin1Char('`');
        if (!list.contains(quoted))
            list.append(quoted);
    }
    return list.join(QLatin1String(", "));
}

// Whether the unit maps amounts in proportion: one multiplier describes it.
bool isProportional(const Unit &unit)
{
    const double one = unit.toDefault(1.0);
    return unit.toDefault(0.0) == 0.0 && unit.toDefault(2.0) == 2 * one && unit.toDefault(-3.0) == -3 * one;
}

// How units made of units are written and read: the grammar, with examples.
QString expressionsSection()
{
    return QString::fromUtf8(
        "\n"
        "## Units made of units\n"
        "\n"
        "Wherever a unit name is read (`Converter::unit`, the `Value` constructors that take a name,\n"
        "`Converter::parseValue`, the exact answer of `Converter::findUnits` and `Converter::lookupUnit`,\n"
        "the converter's arguments and `--batch`), a text that is no name of the catalogue and no alias\n"
        "of typed input is read as an expression of the catalogue's units: `km/s`, `N\u00b7m`, `kW h`,\n"
        "`BTU/(h\u00b7ft\u00b7\u00b0F)`, `kg/cm\u00b2`, `Mbit/s`, `miles per hour`, `cubic feet per minute`.\n"
        "The catalogue's own names and aliases always win: `km/h` is the catalogue's kilometer per hour.\n"
        "\n"
        "The grammar, loosest binding first (the precedence of GNU units):\n"
        "\n"
        "| Form | Written | Example |\n"
        "|---|---|---|\n"
        "| quotient, product | `/`, `per`, `*` (left to right) | `m/s/s` is m/s\u00b2; `m/s*s` is m |\n"
        "| units side by side | a space, `\u00b7`, `\u22c5` or `\u00d7` | `W/m K` is W/(m\u00b7K); `N m` is N\u00b7m |\n"
        "| power | `^2`, `**2`, `\u00b2`, `\u00b3`, `\u207b\u00b9`, a trailing digit (`m2`, `cm3`, `s-1`), `square`, `cubic` before a unit, `squared`, `cubed` after it | `kg/m3`, `meters per second squared` |\n"
        "| parentheses | `(` `)` | `BTU/(h\u00b7ft\u00b7\u00b0F)` |\n"
        "| a plain number | `1` only | `1/s` |\n"
        "\n"
        "A unit name is the longest run of up to six words that the catalogue holds (`square feet`,\n"
        "`pound-force`), else a word with an SI prefix (Y Z E P T G M k h da d c m \u00b5 n p f a z y) on a\n"
        "unit that takes one (m g s A K N J W Pa Hz V \u03a9 ohm l L bar eV), or with a binary prefix\n"
        "(Ki Mi Gi Ti Pi Ei Zi Yi) on the bit and the byte (b bit B byte). A name of several words\n"
        "joins its neighbours through a sign, not a space: `km square feet` is no unit. A number between\n"
        "two names is no part of an expression: `5 ft 11 in` stays the sum of two amounts. Where a name\n"
        "means units of several categories, a piece takes the one that is its category's default unit,\n"
        "else a common unit, else the first: `N` is the newton of force.\n"
        "\n"
        "Temperatures inside an expression are differences: in `W/(m\u00b7K)`, `BTU/(h\u00b7ft\u00b7\u00b0F)` and\n"
        "`\u00b0C/min` a degree is a step of its scale (\u00b0F and \u00b0R 5/9 K, \u00b0C 1 K), never a point\n"
        "of it. A temperature alone stays the absolute scale. Units that convert by a formula of their\n"
        "own (Beaufort, decibels, photon wavelength, the reciprocal fuel units) are no part of an expression.\n"
        "\n"
        "Each unit made so belongs to the category that measures its dimension: `km/s` is a speed.\n"
        "Where several categories share a dimension (area, fuel efficiency and permeability all measure\n"
        "L\u00b2), the unit joins the one that holds a catalogue unit of the same size, else the category of\n"
        "the conversion's target (the converter and the lookups offer it in each), else the lowest\n"
        "`CategoryId`. A dimension that no category measures (`kg/cm\u00b2`, `Mbit/s`, `gal/min` today)\n"
        "gets a category made for it, named by the dimension's text and not listed in\n"
        "`Converter::categories()`; its units convert into each other. A distance per volume (`mi/L`)\n"
        "converts in fuel efficiency as its reciprocal units do; any other quotient whose dimension is\n"
        "the inverse of the target's (`s/m` to `km/h`) is refused as such.\n"
        "\n"
        "Such a unit's symbol is the canonical form of the expression (`km/s`, `N\u00b7m`,\n"
        "`BTU/(h\u00b7ft\u00b7\u00b0F)`, `kg/cm\u00b2`), its identifier lies outside the catalogue's and stays\n"
        "the same for the life of the process, and its names are composed from its pieces: in English\n"
        "\"kilometers per second\", \"newton meters\"; in every shipped language through CLDR's\n"
        "compound-unit patterns (per, times, square, cubic, prefixes), falling back to the symbol where a\n"
        "language lacks a piece.\n"
        "\n"
        "Bounds, each refused with its reason: at most 64 unit names, exponents from -16 to 16 (written\n"
        "or reached by one unit), parentheses at most 16 deep; a size that overflows or underflows a\n"
        "double is an error, never an infinite or zero result. The reading stops at the first piece\n"
        "beyond a bound, so its work does not grow with the text. The last 512 expressions read are\n"
        "kept; older ones are read again when asked for.\n");
}

QByteArray document(bool *complete)
{
    QHash<int, QString> texts;
    for (const Definition &definition : definitions)
        texts.insert(definition.id, QString::fromUtf8(definition.text));

    QString out;
    out += QString::fromUtf8(
        "# The units of the catalogue\n"
        "\n"
        "Generated from the catalogue by `tools/units-doc` (`cmake --build build --target tallimo_units_doc`);\n"
        "do not edit by hand: the `test_units_doc` test fails when this file is out of date.\n"
        "\n"
        "For each category: every unit in registration order, with its identifier (`UnitId`), its\n"
        "symbol, the names that find it, its size in the category's reference unit and the definition\n"
        "that size comes from. The size is the double the library computes with, written as the\n"
        "shortest decimal that reads back to it; a unit with a definition that is exact by law, by the\n"
        "SI or by the convention that defines the unit carries the double nearest that exact value.\n"
        "Units that convert by a formula show the formula instead of a size.\n"
        "\n"
        "Definitions that differ from other common uses of a name, on purpose: \"hp\" is the metric\n"
        "horsepower in the catalogue's names (the mechanical one is \"hp(I)\"), while typed input reads\n"
        "\"hp\" and \"horsepower\" as the mechanical one; \"tsp\" and \"tbsp\" are the metric teaspoon and\n"
        "tablespoon (the U.S. ones are \"US tsp\" and \"US tbsp\"); \"kcal\" and \"cal\" are the\n"
        "International Table calories, not the thermochemical ones, and \"Cal\", the food Calorie, is\n"
        "4184 J as nutrition labels convert it; Mach is a fixed 343 m/s (dry air at 20 \u00b0C); the\n"
        "\"year\" is 365 days, beside the Julian year and the leap year, the \"month\" a twelfth of it,\n"
        "and decades, centuries and millennia are made of it. No temperature below absolute zero is a\n"
        "valid value, in any scale.\n\n"
        "Typed input (Converter::parseValue, lookupUnit, findUnits, the tallimo converter) reads pint,\n"
        "quart, gallon, fluid ounce, cup, tablespoon, teaspoon, ton and hundredweight as the reader's\n"
        "region means them: see the table in `src/registry/regionalnames.tsv`. The names here are the\n"
        "catalogue's exact names, which Converter::unit() finds in every locale.\n\n"
        "Where the Unicode CLDR's conversion data round an exact definition (the astronomical unit,\n"
        "the light-year, the parsec, the electronvolt) or use the thermochemical calorie and Btu where\n"
        "the catalogue uses the International Table ones, the catalogue keeps its own figures.\n");
    out += expressionsSection();

    const Converter converter;
    for (const UnitCategory &category : converter.categories()) {
        // The units' synonyms are made with the category's names.
        Internal::Access::data(category)->ensureNames();
        const QList<Unit> units = category.units();
        Unit reference;
        for (const Unit &unit : units) {
            if (isProportional(unit) && unit.toDefault(1.0) == 1.0) {
                reference = unit;
                break;
            }
        }
        out += QStringLiteral("\n## %1\n\n").arg(category.name());
        out += QStringLiteral("Reference unit: %1 (%2); default unit: %3 (%4); dimension %5.\n\n")
                   .arg(reference.description(), reference.symbol(), category.defaultUnit().description(),
                        category.defaultUnit().symbol(), category.dimension().toString());
        out += QStringLiteral("| Id | Symbol | Names | Size in %1 | Definition |\n").arg(reference.symbol());
        out += QLatin1String("|---:|---|---|---:|---|\n");
        for (const Unit &unit : units) {
            const UnitPrivate &data = *Internal::Access::data(unit);
            const double size = unit.toDefault(1.0);
            QString value;
            QString definition = texts.value(unit.id());
            if (category.hasOnlineConversionTable()) {
                // Currencies: euros per unit, fixed by law or from the daily table.
                if (std::isnan(size)) {
                    value = QStringLiteral("daily");
                    definition = QStringLiteral("the European Central Bank's daily euro reference rate");
                } else {
                    value = number(size);
                    // The law fixes how many units make a euro, to six
                    // significant figures: that is the figure shown.
                    definition = unit == category.defaultUnit()
                        ? QStringLiteral("the euro")
                        : QStringLiteral("1 EUR = %1 %2, the fixed euro conversion rate")
                              .arg(QString::number(1.0 / size, 'g', 6), unit.symbol());
                }
            } else if (isProportional(unit)) {
                value = number(size);
            } else {
                value = QStringLiteral("formula");
            }
            if (definition.isEmpty())
                definition = seriesDefinition(unit.id());
            if (definition.isEmpty() && category.id() == BinaryDataCategory)
                definition = dataDefinition(unit, size);
            if (definition.isEmpty() && unit == reference)
                definition = QStringLiteral("the reference unit");
            if (definition.isEmpty()) {
                std::fprintf(stderr, "tallimo-units-doc: unit %d (%s) has no definition\n", int(unit.id()),
                             unit.symbol().toUtf8().constData());
                *complete = false;
            }
            out += QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                       .arg(int(unit.id()))
                       .arg(cell(unit.symbol()), cell(names(data)), value, cell(definition));
        }
    }
    return out.toUtf8();
}
} // namespace

int main(int argc, char **argv)
{
    // The catalogue renders in English (the C locale), and never downloads.
    qputenv(Names::noDownloadVariable, "1");
    bool complete = true;
    const QByteArray text = document(&complete);
    if (!complete)
        return 2;
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != text) {
            std::fprintf(stderr,
                         "tallimo-units-doc: %s is not the catalogue's reference; regenerate it with\n"
                         "  cmake --build build --target tallimo_units_doc\n",
                         argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: tallimo-units-doc [--check FILE]\n");
        return 2;
    }
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return 0;
}
