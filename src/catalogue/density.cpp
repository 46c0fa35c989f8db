#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildDensity()
{
    CategoryBuilder density({DensityCategory, "Density", "Density", "density unit symbol",
                             "%1 value, %2 unit symbol (density)"});

    // Exact figures from the pound (0.45359237 kg), its ounce (1/16) and the
    // inch (0.0254 m), foot and yard; each quotient is written with integers
    // (both sides scaled by the same power of ten) so that the one division
    // rounds to the nearest double.
    density.add({
        {KilogramPerCubicMeter, "kg/m\u00b3", "kilogram per cubic meter", "kilograms per cubic meter", 1.0,
         Role::Default, "kilogram per cubic meter;kilograms per cubic meter;kg/m\u00b3"},
        {KilogramPerLiter, "kg/l", "kilogram per liter", "kilograms per liter", 1000.0, Role::Common,
         "kilogram per liter;kilograms per liter;kg/l"},
        {GramPerLiter, "g/l", "gram per liter", "grams per liter", 1.0, Role::Other,
         "gram per liter;grams per liter;g/l"},
        {GramPerMilliliter, "g/ml", "gram per milliliter", "grams per milliliter", 1000.0, Role::Other,
         "gram per milliliter;grams per milliliter;g/ml"},
        {OuncePerCubicInch, "oz/in\u00b3", "ounce per cubic inch", "ounces per cubic inch", 28349523125.0 / 16387064, Role::Other,
         "ounce per cubic inch;ounces per cubic inch;oz/in\u00b3"},
        {OuncePerCubicFoot, "oz/ft\u00b3", "ounce per cubic foot", "ounces per cubic foot", 28349523125.0 / 28316846592, Role::Common,
         "ounce per cubic foot;ounces per cubic foot;oz/ft\u00b3"},
        {PoundPerCubicInch, "lb/in\u00b3", "pound per cubic inch", "pounds per cubic inch", 453592370000.0 / 16387064, Role::Other,
         "pound per cubic inch;pounds per cubic inch;lb/in\u00b3"},
        {PoundPerCubicFoot, "lb/ft\u00b3", "pound per cubic foot", "pounds per cubic foot", 453592370000.0 / 28316846592, Role::Other,
         "pound per cubic foot;pounds per cubic foot;lb/ft\u00b3"},
        {PoundPerCubicYard, "lb/yd\u00b3", "pound per cubic yard", "pounds per cubic yard", 453592370000.0 / 764554857984, Role::Other,
         "pound per cubic yard;pounds per cubic yard;lb/yd\u00b3"},
    });
    return density.category();
}

} // namespace Catalogue
} // namespace Tallimo
