#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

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

    // Exact figures: the international pound of 453.59237 g (1959), its
    // ounce (1/16), stone (14), short ton (2000) and long ton (2240); the troy
    // ounce of 31.1034768 g. The newton and kilonewton here are the mass that
    // weighs that much under standard gravity (9.80665 m/s^2): 1000/9.80665 g,
    // written with integers so that the one division rounds to the nearest
    // double. The stone has no plural of its own.
    mass.add({
        {Ton, "t", "ton", "tons", 1000000.0, Role::Common, "ton;tons;t;tonne;tonnes"},
        {Carat, "CD", "carat", "carats", 0.2, Role::Other, "carat;carats;CD;ct"},
        {Pound, "lb", "pound", "pounds", 453.59237, Role::Common, "pound;pounds;lb;lbs"},
        {Ounce, "oz", "ounce", "ounces", 453.59237 / 16, Role::Common, "ounce;ounces;oz"},
        {TroyOunce, "t oz", "troy ounce", "troy ounces", 31.1034768, Role::Other, "troy ounce;troy ounces;t oz"},
        {MassNewton, "N", "newton", "newtons", 1e8 / 980665, Role::Other, "newton;newtons;N"},
        {MassKilonewton, "kN", "kilonewton", "kilonewtons", 1e11 / 980665, Role::Other, "kilonewton;kilonewton;kN"},
        {Stone, "st", "stone", "stone", 6350.29318, Role::Other, "stone;st"},
        {ShortTon, "sh tn", "short ton", "short tons", 907184.74, Role::Other, "short ton;short tons;sh tn;US ton;US tons"},
        {LongTon, "long tn", "long ton", "long tons", 1016046.9088, Role::Other,
         "long ton;long tons;long tn;imperial ton;imperial tons"},
        // The grain of 64.79891 mg, 1/7000 of the pound; the hundredweights of
        // 100 pounds (the U.S. one) and 112 pounds (the British one, eight stone).
        {Grain, "gr", "grain", "grains", 0.06479891, Role::Other, "grain;grains;gr"},
        {ShortHundredweight, "sh cwt", "short hundredweight", "short hundredweights", 100 * 453.59237, Role::Other,
         "short hundredweight;short hundredweights;sh cwt;US hundredweight;US hundredweights"},
        {LongHundredweight, "long cwt", "long hundredweight", "long hundredweights", 112 * 453.59237, Role::Other,
         "long hundredweight;long hundredweights;long cwt;imperial hundredweight;imperial hundredweights"},
        // The dalton, the unified atomic mass unit (CODATA 2018).
        {Dalton, "Da", "dalton", "daltons", 1.66053906660e-24, Role::Other, "dalton;daltons;Da;u;amu"},
    });
    return mass.category();
}

} // namespace Catalogue
} // namespace Tallimo
