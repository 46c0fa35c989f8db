#include "builders_p.h"
#include "catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildMass()
{
    CategoryBuilder mass({MassCategory, "Mass", "Mass", "mass unit symbol", "%1 value, %2 unit symbol (mass)"});

    // Multipliers are in grams, while the kilogram is the default unit: a
    // mass's reference value is in grams.
    mass.addSeries({Yottagram, "gram", "grams", "g"},
                   {
                       {Kilo, Role::Default},
                       {Unprefixed, Role::Common},
                       {Milli, Role::Common},
                   });

    // The newton and kilonewton here are the weight of a mass under standard
    // gravity; the kilonewton and the stone have no plural of their own.
    mass.add({
        {Ton, "t", "ton", "tons", 1000000.0, Role::Common, "ton;tons;t;tonne;tonnes"},
        {Carat, "CD", "carat", "carats", 0.2, Role::Other, "carat;carats;CD;ct"},
        {Pound, "lb", "pound", "pounds", 453.592, Role::Common, "pound;pounds;lb;lbs"},
        {Ounce, "oz", "ounce", "ounces", 28.3495, Role::Common, "ounce;ounces;oz"},
        {TroyOunce, "t oz", "troy ounce", "troy ounces", 31.1035, Role::Other, "troy ounce;troy ounces;t oz"},
        {MassNewton, "N", "newton", "newtons", 101.937, Role::Other, "newton;newtons;N"},
        {MassKilonewton, "kN", "kilonewton", "kilonewton", 101937.0, Role::Other, "kilonewton;kilonewton;kN"},
        {Stone, "st", "stone", "stone", 6350.29318, Role::Other, "stone;st"},
    });
    return mass.category();
}

} // namespace Catalogue
} // namespace Tallimo
