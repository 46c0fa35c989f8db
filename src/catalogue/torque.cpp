/*
 * Builds the torque category, in which each unit is tied to the newton meter by a constant factor.
 * The category's texts go to the builder first, then one call adds the rows, and the finished
 * category is returned.
 */
#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

// A multiplier is force times lever arm, so pound-force foot and pound-force inch differ just by
// the arm: about 1.355818 against 0.112985 newton meters, a ratio of 12. Changing the reference
// unit would mean rescaling every row, since the 1.0 of the default row fixes the scale. Spellings
// such as "lb ft" and "oz in" name the force units too.
UnitCategory buildTorque()
{
    CategoryBuilder torque({TorqueCategory, "Torque", "Torque", "torque unit symbol",
                            "%1 value, %2 unit symbol (torque)"});

    // Multipliers are in newton meters. Exact figures: standard gravity
    // 9.80665 m/s^2, the pound of 0.45359237 kg, its ounce (1/16), the foot
    // of 0.3048 m and the inch of 0.0254 m.
    torque.add({
        {NewtonMeter, "N\u00b7m", "newton meter", "newton meters", 1.0, Role::Default,
         "newton meter;newton meters;N\u00b7m;Nm;newton-meter;newton-meters"},
        {KilonewtonMeter, "kN\u00b7m", "kilonewton meter", "kilonewton meters", 1000.0, Role::Common,
         "kilonewton meter;kilonewton meters;kN\u00b7m"},
        {KilogramForceMeter, "kgf\u00b7m", "kilogram-force meter", "kilogram-force meters", 9.80665, Role::Common,
         "kilogram-force meter;kilogram-force meters;kgf\u00b7m;kp\u00b7m"},
        {PoundForceFoot, "lbf\u00b7ft", "pound-force foot", "pound-force feet", 0.45359237 * 9.80665 * 0.3048,
         Role::Common, "pound-force foot;pound-force feet;lbf\u00b7ft;lbf ft;lb\u00b7ft;lb ft;pound-foot;pound-feet"},
        {PoundForceInch, "lbf\u00b7in", "pound-force inch", "pound-force inches", 0.45359237 * 9.80665 * 0.0254,
         Role::Common, "pound-force inch;pound-force inches;lbf\u00b7in;lbf in;lb\u00b7in;lb in;pound-inch;pound-inches"},
        {OunceForceInch, "ozf\u00b7in", "ounce-force inch", "ounce-force inches",
         0.45359237 / 16 * 9.80665 * 0.0254, Role::Other,
         "ounce-force inch;ounce-force inches;ozf\u00b7in;ozf in;oz\u00b7in;oz in"},
    });
    return torque.category();
}

} // namespace Catalogue
} // namespace Tallimo
