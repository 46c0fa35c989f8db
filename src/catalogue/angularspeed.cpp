#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildAngularSpeed()
{
    CategoryBuilder speed({AngularSpeedCategory, "Angular Speed", "Angular Speed", "angular speed unit symbol",
                           "%1 value, %2 unit symbol (angular speed)"});

    // Multipliers are in radians per second; a revolution is 2 pi radians
    // (the doubles nearest pi/180, pi/30 and 2 pi). The revolutions share
    // their names with the frequency's: the category of the other unit of a
    // conversion decides. "rpm" is the frequency's first.
    speed.add({
        {RadianPerSecond, "rad/s", "radian per second", "radians per second", 1.0, Role::Default,
         "radian per second;radians per second;rad/s"},
        {DegreePerSecond, "\u00b0/s", "degree per second", "degrees per second", 0.017453292519943295,
         Role::Common, "degree per second;degrees per second;\u00b0/s;deg/s"},
        {AngularRevolutionPerMinute, "r/min", "revolution per minute", "revolutions per minute",
         0.10471975511965977, Role::Common, "revolution per minute;revolutions per minute;r/min;rev/min"},
        {AngularRevolutionPerSecond, "r/s", "revolution per second", "revolutions per second", 6.283185307179586,
         Role::Common, "revolution per second;revolutions per second;r/s;rev/s;rps"},
    });
    return speed.category();
}

} // namespace Catalogue
} // namespace Tallimo
