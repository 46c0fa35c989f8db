/*
 * Builds the volumetric flow category, whose units are volumes per second, minute or hour, each
 * reduced to cubic meters per second by one factor. A single builder receives the category's texts
 * and then the rows, and hands back the result.
 */
#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

// Each multiplier is the unit's volume in cubic meters over its time in seconds, hence the
// divisors 60 and 3600. For example, 60 liters per minute is 60 * 1e-3 / 60 = 0.001 cubic meters
// per second, the same as 1 liter per second. A gallon without a qualifier, as in "gal/min", means
// the U.S. one here.
UnitCategory buildVolumetricFlow()
{
    CategoryBuilder flow({VolumetricFlowCategory, "Volumetric Flow", "Volumetric Flow", "volumetric flow unit symbol",
                          "%1 value, %2 unit symbol (volumetric flow)"});

    // Multipliers are in cubic meters per second. Exact figures: the liter
    // of 10^-3 m^3, the U.S. liquid gallon of 3.785411784 l and the cubic
    // foot of 0.028316846592 m^3.
    flow.add({
        {CubicMeterPerSecond, "m\u00b3/s", "cubic meter per second", "cubic meters per second", 1.0, Role::Default,
         "cubic meter per second;cubic meters per second;m\u00b3/s"},
        {CubicMeterPerHour, "m\u00b3/h", "cubic meter per hour", "cubic meters per hour", 1.0 / 3600, Role::Common,
         "cubic meter per hour;cubic meters per hour;m\u00b3/h"},
        {LiterPerSecond, "l/s", "liter per second", "liters per second", 1e-3, Role::Common,
         "liter per second;liters per second;l/s"},
        {LiterPerMinute, "l/min", "liter per minute", "liters per minute", 1e-3 / 60, Role::Common,
         "liter per minute;liters per minute;l/min;lpm"},
        {GallonPerMinute, "gpm", "U.S. gallon per minute", "U.S. gallons per minute", 3.785411784e-3 / 60,
         Role::Common, "U.S. gallon per minute;U.S. gallons per minute;gpm;gal/min;gallon per minute;gallons per minute"},
        {CubicFootPerMinute, "cfm", "cubic foot per minute", "cubic feet per minute", 0.028316846592 / 60,
         Role::Common, "cubic foot per minute;cubic feet per minute;cfm;ft\u00b3/min"},
    });
    return flow.category();
}

} // namespace Catalogue
} // namespace Tallimo
