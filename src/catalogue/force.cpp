#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildForce()
{
    CategoryBuilder force({ForceCategory, "Force", "Force", "force unit symbol",
                           "%1 value, %2 unit symbol (force"});

    force.addSeries({Yottanewton, "newton", "newtons", "N"}, {
        {Kilo, Role::Common},
        {Unprefixed, Role::Default},
    });
    // Exact figures: standard gravity 9.80665 m/s^2, the pound of
    // 0.45359237 kg and the foot of 0.3048 m.
    force.add({
        {Dyne, "dyn", "dyne", "dynes", 1e-05, Role::Other, "dyne;dynes;dyn"},
        {Kilopond, "kp", "kilopond", "kiloponds", 9.80665, Role::Other, "kilogram-force;kilopond;kiloponds;kp"},
        // One text serves for every count.
        {PoundForce, "lbf", "pound-force", "pound-force", 0.45359237 * 9.80665, Role::Other, "pound-force;lbf"},
        {Poundal, "pdl", "poundal", "poundals", 0.138254954376, Role::Other, "poundal;poundals;pdl"},
    });
    return force.category();
}

} // namespace Catalogue
} // namespace Tallimo
