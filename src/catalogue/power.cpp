#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"
#include "catalogue/kinds_p.h"

namespace Tallimo
{
namespace Catalogue
{

// The watt is the reference unit. The decibel units are power levels; each
// unit's multiplier is its reference power in watts (0 dBm is 0.001 W), and
// a conversion between two levels passes through watts like any other.
UnitCategory buildPower()
{
    CategoryBuilder power({PowerCategory, "Power", "Power", "power unit symbol", "%1 value, %2 unit symbol (power)"});

    power.addSeries({Yottawatt, "watt", "watts", "W"}, {{Kilo, Role::Common}, {Unprefixed, Role::Default}});

    // "hp" is the metric horsepower, 75 kilogram-force meters per second.
    power.add({Horsepower, "hp", "horsepower", "horsepowers", 75 * 9.80665, Role::Common,
               "horsepower;horsepowers;hp"});

    const UnitRow levels[] = {
        {DecibelKilowatt, "dBk", "decibel kilowatt", "decibel kilowatts", 1000, Role::Other, "dBk;dBkW;dB(kW)"},
        {DecibelWatt, "dBW", "decibel watt", "decibel watts", 1, Role::Other, "dBW;dB(W)"},
        {DecibelMilliwatt, "dBm", "decibel milliwatt", "decibel milliwatts", 0.001, Role::Common,
         "dBm;dBmW;dB(mW)"},
        // The ASCII spelling comes ahead of the symbol.
        {DecibelMicrowatt, "dB\u00b5W", "decibel microwatt", "decibel microwatts", 1e-06, Role::Other,
         "dBuW;dB\u00b5W;dB(uW);dB(\u00b5W)"},
    };
    for (const UnitRow &level : levels)
        power.add<DecibelUnitPrivate>(level);
    // The mechanical (imperial) horsepower, 550 foot pound-force per second:
    // 550 * 0.3048 * 0.45359237 * 9.80665 W, exactly this decimal.
    power.add({MechanicalHorsepower, "hp(I)", "mechanical horsepower", "mechanical horsepower", 745.69987158227022,
               Role::Other, "mechanical horsepower;hp(I)"});
    return power.category();
}

} // namespace Catalogue
} // namespace Tallimo
