/*
 * Builds the acceleration category by giving a builder the category's texts, then its three units,
 * and returning the resulting handle.
 */
#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildAcceleration()
{
    CategoryBuilder acceleration({AccelerationCategory, "Acceleration", "Acceleration", "acceleration unit symbol",
                                  "%1 value, %2 unit symbol (acceleration)"});

    // Each factor is the unit's size in meters per second squared, the default unit, whose own
    // factor must therefore stay 1.0: 10 ft/s² is 10 * 0.3048 = 3.048 m/s², and 2 g is 19.6133
    // m/s².
    acceleration.add({
        {MeterPerSecondSquared, "m/s\u00b2", "meter per second squared", "meters per second squared", 1.0,
         Role::Default, "meter per second squared;meters per second squared;m/s\u00b2;m/s2;m/s^2"},
        {FootPerSecondSquared, "ft/s\u00b2", "foot per second squared", "feet per second squared", 0.3048,
         Role::Common, "foot per second squared;feet per second squared;ft/s\u00b2;ft/s2;ft/s^2"},
        // Several of it read "2 times standard gravity"; the list shows the singular.
        {StandardGravity, "g", "standard gravity", "times standard gravity", 9.80665, Role::Other,
         "standard gravity;g", "standard gravity"},
    });
    return acceleration.category();
}

} // namespace Catalogue
} // namespace Tallimo
