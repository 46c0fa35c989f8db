#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"
#include "catalogue/kinds_p.h"

namespace Tallimo
{
namespace Catalogue
{

// Meters per second is the reference unit. The multipliers are exact: the
// kilometer per hour is 1000/3600 m/s, the knot 1852/3600 m/s, the mile per
// hour 1609.344/3600 m/s, each the nearest double. Mach is a fixed 343 m/s,
// the speed of sound in dry air at 20 degrees Celsius. The Beaufort scale
// converts by its own formula.
UnitCategory buildSpeed()
{
    CategoryBuilder speed({SpeedCategory, "Speed", "Speed", "velocity unit symbol",
                           "%1 value, %2 unit symbol (velocity)"});

    speed.add({
        {MeterPerSecond, "m/s", "meter per second", "meters per second", 1, Role::Default,
         "meter per second;meters per second;m/s;ms"},
        {KilometerPerHour, "km/h", "kilometer per hour", "kilometers per hour", 1000.0 / 3600, Role::Common,
         "kilometer per hour;kilometers per hour;km/h;kmh;kph"},
        {MilePerHour, "mph", "mile per hour", "miles per hour", 0.44704, Role::Common,
         "mile per hour;miles per hour;mph"},
        {FootPerSecond, "ft/s", "foot per second", "feet per second", 0.3048, Role::Other,
         "foot per second;feet per second;ft/s;ft/sec;fps"},
        {InchPerSecond, "in/s", "inch per second", "inches per second", 0.0254, Role::Other,
         "inch per second;inches per second;in/s;in/sec;ips"},
        {Knot, "kt", "knot", "knots", 1852.0 / 3600, Role::Common, "knot;knots;kt;nautical miles per hour"},
        // The number follows the word, and there is no plural form.
        {Mach, "Ma", "mach", "machs", 343, Role::Common, "mach;machs;Ma;speed of sound", "Mach", "Mach %1",
         "Mach %1", "Mach %1"},
        {SpeedOfLight, "c", "speed of light", "speed of light", 299792458, Role::Other, "speed of light;c"},
    });
    // The symbol "bft" is not among the synonyms; "Bft" is.
    speed.add<BeaufortUnitPrivate>({Beaufort, "bft", "Beaufort", "Beaufort", 1, Role::Other, "Beaufort;Bft",
                                    nullptr, "%1 on the Beaufort scale", "%1 on the Beaufort scale",
                                    "%1 on the Beaufort scale"});
    // Paces, the time per distance of runners and walkers: a speed's
    // reciprocal, 1000/60 m/s at one minute per kilometer, 1609.344/60 at
    // one minute per mile and 100 m/s at one second per 100 meters.
    const UnitRow paces[] = {
        {MinutePerKilometer, "min/km", "minute per kilometer", "minutes per kilometer", 1000.0 / 60, Role::Other,
         "minute per kilometer;minutes per kilometer;min/km"},
        {MinutePerMile, "min/mi", "minute per mile", "minutes per mile", 26.8224, Role::Other,
         "minute per mile;minutes per mile;min/mi;min/mile"},
        {SecondPer100Meters, "s/100 m", "second per 100 meters", "seconds per 100 meters", 100.0, Role::Other,
         "second per 100 meters;seconds per 100 meters;s/100 m;s/100m"},
    };
    for (const UnitRow &row : paces)
        speed.add<FuelUnitPrivate>(row, true);
    return speed.category();
}

} // namespace Catalogue
} // namespace Tallimo
