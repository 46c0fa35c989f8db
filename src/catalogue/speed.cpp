#include "builders_p.h"
#include "catalogue_p.h"
#include "kinds_p.h"

namespace Tallimo
{
namespace Catalogue
{

// Meters per second is the reference unit. The multipliers are the short
// decimals the catalogue has always used (0.277778 for km/h, 0.514444 for
// the knot), not the exact ratios; Mach is a fixed 343 m/s. The Beaufort
// scale converts by its own formula.
UnitCategory buildSpeed()
{
    CategoryBuilder speed({SpeedCategory, "Speed", "Speed", "velocity unit symbol",
                           "%1 value, %2 unit symbol (velocity)"});

    speed.add({
        {MeterPerSecond, "m/s", "meter per second", "meters per second", 1, Role::Default,
         "meter per second;meters per second;m/s;ms"},
        {KilometerPerHour, "km/h", "kilometer per hour", "kilometers per hour", 0.277778, Role::Common,
         "kilometer per hour;kilometers per hour;km/h;kmh;kph"},
        {MilePerHour, "mph", "mile per hour", "miles per hour", 0.44704, Role::Common,
         "mile per hour;miles per hour;mph"},
        {FootPerSecond, "ft/s", "foot per second", "feet per second", 0.3048, Role::Other,
         "foot per second;feet per second;ft/s;ft/sec;fps"},
        {InchPerSecond, "in/s", "inch per second", "inches per second", 0.0254, Role::Other,
         "inch per second;inches per second;in/s;in/sec;ips"},
        {Knot, "kt", "knot", "knots", 0.514444, Role::Common, "knot;knots;kt;nautical miles per hour"},
        // The number follows the word, and there is no plural form.
        {Mach, "Ma", "mach", "machs", 343, Role::Common, "mach;machs;Ma;speed of sound", "Mach", "Mach %1",
         "Mach %1", "Mach %1"},
        {SpeedOfLight, "c", "speed of light", "speed of light", 299792458, Role::Other, "speed of light;c"},
    });
    // The symbol "bft" is not among the synonyms; "Bft" is.
    speed.add<BeaufortUnitPrivate>({Beaufort, "bft", "Beaufort", "Beaufort", 1, Role::Other, "Beaufort;Bft",
                                    nullptr, "%1 on the Beaufort scale", "%1 on the Beaufort scale",
                                    "%1 on the Beaufort scale"});
    return speed.category();
}

} // namespace Catalogue
} // namespace Tallimo
