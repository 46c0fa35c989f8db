#include "builders_p.h"
#include "catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildVolume()
{
    CategoryBuilder volume({VolumeCategory, "Volume", "Volume", "volume unit symbol",
                            "%1 value, %2 unit symbol (volume)"});

    // Multipliers are in cubic meters. The kiloliter, not the cubic meter, is
    // the default unit, although both have the multiplier 1.0.
    volume.addSeries({CubicYottameter, "meter", "meters", "m", 3}, {{Unprefixed, Role::Common}});
    // A liter is 10^-3 cubic meters.
    volume.addSeries({Yottaliter, "liter", "liters", "l", 1, -3},
                     {
                         {Kilo, Role::Default},
                         {Unprefixed, Role::Common},
                         {Milli, Role::Common},
                     });

    // The imperial gallon and the U.S. pint follow their counterparts, out of numeric order.
    volume.add({
        {CubicFoot, "ft\u00b3", "cubic foot", "cubic feet", 0.0283168, Role::Other,
         "cubic foot;cubic feet;ft\u00b3;cubic ft;cu foot;cu ft;cu feet;feet\u00b3"},
        {CubicInch, "in\u00b3", "cubic inch", "cubic inches", 1.63871e-05, Role::Other,
         "cubic inch;cubic inches;in\u00b3;cubic inch;cubic in;cu inches;cu inch;cu in;inch\u00b3"},
        {CubicMile, "mi\u00b3", "cubic mile", "cubic miles", 4168180000.0, Role::Other,
         "cubic mile;cubic miles;mi\u00b3;cubic mile;cubic mi;cu miles;cu mile;cu mi;mile\u00b3"},
        {FluidOunce, "fl.oz.", "fluid ounce", "fluid ounces", 2.95735e-05, Role::Common,
         "fluid ounce;fluid ounces;fl.oz.;oz.fl.;oz. fl.;fl. oz.;fl oz;fluid ounce"},
        {Cup, "cp", "cup", "cups", 0.000236588, Role::Common, "cup;cups;cp"},
        {Teaspoon, "tsp", "teaspoon", "teaspoons", 5e-06, Role::Common, "teaspoon;teaspoons;tsp;tsps", "teaspoon"},
        {Tablespoon, "tbsp", "tablespoon", "tablespoons", 1.5e-05, Role::Common, "tablespoon;tablespoons;tbsp;tbsps",
         "tablespoon"},
        {GallonUSLiquid, "gal", "gallon (U.S. liquid)", "gallons (U.S. liquid)", 0.00378541, Role::Common,
         "gallon (U.S. liquid);gallons (U.S. liquid);gal;gallon;gallons"},
        {GallonImperial, "imp gal", "gallon (imperial)", "gallons (imperial)", 0.00454609, Role::Other,
         "gallon (imperial);gallons (imperial);imp gal;imp gallon;imp gallons;imperial gal;imperial gallon;"
         "imperial gallons"},
        {PintImperial, "pt", "pint (imperial)", "pints (imperial)", 0.000568261, Role::Common,
         "pint (imperial);pints (imperial);pt;pint;pints;p"},
        {PintUSLiquid, "US pt", "pint (U.S. liquid)", "pints (U.S. liquid)", 0.000473176, Role::Other,
         "pint (U.S. liquid);pints (U.S. liquid);US pt;US pint;US pints;US p"},
        {OilBarrel, "bbl", "oil barrel", "oil barrels", 0.158987294, Role::Other, "oil barrels;oil barrel;bbl"},
    });
    return volume.category();
}

} // namespace Catalogue
} // namespace Tallimo
