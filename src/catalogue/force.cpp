#include "builders_p.h"
#include "catalogue_p.h"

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
    force.add({
        {Dyne, "dyn", "dyne", "dynes", 1e-05, Role::Other, "dyne;dynes;dyn"},
        {Kilopond, "kp", "kilopond", "kiloponds", 9.80665, Role::Other, "kilogram-force;kilopond;kiloponds;kp"},
        // One text serves for every count.
        {PoundForce, "lbf", "pound-force", "pound-force", 4.448222, Role::Other, "pound-force;lbf"},
        {Poundal, "pdl", "poundal", "poundals", 0.138255, Role::Other, "poundal;poundals;pdl"},
    });
    return force.category();
}

} // namespace Catalogue
} // namespace Tallimo
