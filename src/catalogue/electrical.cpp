#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

namespace
{
// Voltage, current and resistance offer the giga, mega and kilo members
// first, then the unprefixed default unit.
constexpr SeriesMember giga{Giga, Role::Common};
constexpr SeriesMember mega{Mega, Role::Common};
constexpr SeriesMember kilo{Kilo, Role::Common};
constexpr SeriesMember unprefixed{Unprefixed, Role::Default};
} // namespace

UnitCategory buildVoltage()
{
    CategoryBuilder voltage({VoltageCategory, "Voltage", "Voltage", "voltage unit symbol",
                             "%1 value, %2 unit symbol (voltage"});

    voltage.addSeries({Yottavolt, "volt", "volts", "V"}, {giga, mega, kilo, unprefixed});
    voltage.add({Statvolt, "stV", "statvolt", "statvolts", 299.792458, Role::Other, "statvolt;statvolts;stV"});
    return voltage.category();
}

UnitCategory buildElectricalCurrent()
{
    CategoryBuilder current({ElectricalCurrentCategory, "ElectricalCurrent", "ElectricalCurrent",
                             "electrical current unit symbol", "%1 value, %2 unit symbol (electrical current"});

    // Prefix and base are joined without elision ("kiloampere"). The ampere
    // and its milli, micro, nano and pico members also answer to the short
    // forms "amp" and "amps", which stand ahead of the series' own names.
    current.addSeries({Yottaampere, "ampere", "amperes", "A"}, {
        giga,
        mega,
        kilo,
        {Unprefixed, Role::Default, "amp;amps"},
        {Milli, Role::Other, "milliamp;milliamps"},
        {Micro, Role::Other, "microamp;microamps"},
        {Nano, Role::Other, "nanoamp;nanoamps"},
        {Pico, Role::Other, "picoamp;picoamps"},
    });
    return current.category();
}

UnitCategory buildElectricalResistance()
{
    CategoryBuilder resistance({ElectricalResistanceCategory, "Resistance", "Resistance",
                                "electrical resistance unit symbol",
                                "%1 value, %2 unit symbol (electrical resistance"});

    // The symbol is the Greek capital omega, not the ohm sign U+2126;
    // prefix and base are joined without elision ("kiloohm").
    resistance.addSeries({Yottaohm, "ohm", "ohms", "\u03a9"}, {giga, mega, kilo, unprefixed});
    return resistance.category();
}

} // namespace Catalogue
} // namespace Tallimo
