#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"
#include "catalogue/kinds_p.h"

namespace Tallimo
{
namespace Catalogue
{

// The degree is the reference unit. The radian converts through 2 pi by its
// own formula; arc minute and arc second are the doubles nearest 1/60 and
// 1/3600 of a degree.
UnitCategory buildAngle()
{
    CategoryBuilder angle({AngleCategory, "Angle", "Angle", "angle unit symbol", "%1 value, %2 unit symbol (angle)"});

    angle.add({Degree, "\u00b0", "degree", "degrees", 1, Role::Default, "deg;degree;degrees;\u00b0"});
    angle.add<RadiansUnitPrivate>({Radian, "rad", "radian", "radians", 1, Role::Common, "rad;radian;radians"});
    angle.add({
        {Gradian, "grad", "gradian", "gradians", 0.9, Role::Other, "grad;gradian;gradians;grade;gon"},
        // The bare words "minute" and "second" name these units too; across
        // all categories the time units answer to them first.
        {AngleMinute, "'", "arc minute", "arc minutes", 0.016666666666666666, Role::Common,
         "minute of arc;MOA;arcminute;minute;'"},
        {AngleSecond, "\"", "arc second", "arc seconds", 0.0002777777777777778, Role::Common,
         "second of arc;arcsecond;second;\""},
    });
    return angle.category();
}

} // namespace Catalogue
} // namespace Tallimo
