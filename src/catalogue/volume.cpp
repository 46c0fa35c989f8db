#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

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

    // The imperial gallon and the U.S. pint follow their counterparts, out of
    // numeric order. Exact figures: the international inch (0.0254 m), foot
    // and mile; the U.S. liquid gallon of 231 cubic inches (3.785411784 l)
    // with its quart, pint, cup (1/16), fluid ounce (1/128), tablespoon
    // (1/256), teaspoon (1/768) and the oil barrel of 42 gallons; the
    // imperial gallon of 4.54609 l and its pint (1/8). The plain teaspoon
    // and tablespoon are the metric ones, 5 ml and 15 ml.
    volume.add({
        {CubicFoot, "ft\u00b3", "cubic foot", "cubic feet", 0.028316846592, Role::Other,
         "cubic foot;cubic feet;ft\u00b3;cubic ft;cu foot;cu ft;cu feet;feet\u00b3"},
        {CubicInch, "in\u00b3", "cubic inch", "cubic inches", 0.0254 * 0.0254 * 0.0254, Role::Other,
         "cubic inch;cubic inches;in\u00b3;cubic inch;cubic in;cu inches;cu inch;cu in;inch\u00b3"},
        {CubicMile, "mi\u00b3", "cubic mile", "cubic miles", 4168181825.440579584, Role::Other,
         "cubic mile;cubic miles;mi\u00b3;cubic mile;cubic mi;cu miles;cu mile;cu mi;mile\u00b3"},
        {FluidOunce, "fl.oz.", "fluid ounce", "fluid ounces", 3.785411784e-3 / 128, Role::Common,
         "fluid ounce;fluid ounces;fl.oz.;oz.fl.;oz. fl.;fl. oz.;fl oz;fluid ounce"},
        {Cup, "cp", "cup", "cups", 3.785411784e-3 / 16, Role::Common, "cup;cups;cp"},
        {Teaspoon, "tsp", "teaspoon", "teaspoons", 5e-06, Role::Common, "teaspoon;teaspoons;tsp;tsps", "teaspoon"},
        {Tablespoon, "tbsp", "tablespoon", "tablespoons", 1.5e-05, Role::Common, "tablespoon;tablespoons;tbsp;tbsps",
         "tablespoon"},
        {GallonUSLiquid, "gal", "gallon (U.S. liquid)", "gallons (U.S. liquid)", 3.785411784e-3, Role::Common,
         "gallon (U.S. liquid);gallons (U.S. liquid);gal;gallon;gallons"},
        {GallonImperial, "imp gal", "gallon (imperial)", "gallons (imperial)", 0.00454609, Role::Other,
         "gallon (imperial);gallons (imperial);imp gal;imp gallon;imp gallons;imperial gal;imperial gallon;"
         "imperial gallons"},
        {PintImperial, "pt", "pint (imperial)", "pints (imperial)", 4.54609e-3 / 8, Role::Common,
         "pint (imperial);pints (imperial);pt;pint;pints;p"},
        {PintUSLiquid, "US pt", "pint (U.S. liquid)", "pints (U.S. liquid)", 3.785411784e-3 / 8, Role::Other,
         "pint (U.S. liquid);pints (U.S. liquid);US pt;US pint;US pints;US p"},
        {OilBarrel, "bbl", "oil barrel", "oil barrels", 42 * 3.785411784e-3, Role::Other, "oil barrels;oil barrel;bbl"},
        {QuartUSLiquid, "qt", "quart (U.S. liquid)", "quarts (U.S. liquid)", 3.785411784e-3 / 4, Role::Other,
         "quart (U.S. liquid);quarts (U.S. liquid);qt;quart;quarts;US qt;US quart;US quarts"},
        // 4.92892159375 ml, the exact 1/768 gallon (the quotient rounds a step off).
        {TeaspoonUS, "US tsp", "U.S. teaspoon", "U.S. teaspoons", 4.92892159375e-6, Role::Other,
         "U.S. teaspoon;U.S. teaspoons;US tsp;US teaspoon;US teaspoons"},
        {TablespoonUS, "US tbsp", "U.S. tablespoon", "U.S. tablespoons", 3.785411784e-3 / 256, Role::Other,
         "U.S. tablespoon;U.S. tablespoons;US tbsp;US tablespoon;US tablespoons"},
        {CubicYard, "yd\u00b3", "cubic yard", "cubic yards", 0.9144 * 0.9144 * 0.9144, Role::Other,
         "cubic yard;cubic yards;yd\u00b3;cubic yd;cu yard;cu yards;cu yd;yard\u00b3"},
        // A foot by a foot by an inch: 144 cubic inches.
        {BoardFoot, "FBM", "board foot", "board feet", 144 * (0.0254 * 0.0254 * 0.0254), Role::Other,
         "board foot;board feet;FBM;fbm;bd ft"},
        // The cups and spoons that a region's "cup", "tablespoon" and
        // "fluid ounce" may mean: the metric cup (250 ml) of Canada, the United
        // Kingdom, Australia and New Zealand, the Australian tablespoon of four
        // teaspoons (20 ml), and the imperial fluid ounce (1/160 gallon) and
        // quart (1/4 gallon).
        {CupMetric, "mcup", "metric cup", "metric cups", 2.5e-4, Role::Other, "metric cup;metric cups;mcup"},
        {TablespoonAustralian, "AU tbsp", "Australian tablespoon", "Australian tablespoons", 2e-5, Role::Other,
         "Australian tablespoon;Australian tablespoons;AU tbsp"},
        {FluidOunceImperial, "imp fl oz", "fluid ounce (imperial)", "fluid ounces (imperial)", 4.54609e-3 / 160,
         Role::Other,
         "fluid ounce (imperial);fluid ounces (imperial);imp fl oz;imperial fluid ounce;imperial fluid ounces"},
        {QuartImperial, "imp qt", "quart (imperial)", "quarts (imperial)", 4.54609e-3 / 4, Role::Other,
         "quart (imperial);quarts (imperial);imp qt;imperial quart;imperial quarts"},
        // The metric pint of half a liter; the acre-foot (43560 cubic feet);
        // the U.S. bushel of 2150.42 cubic inches; the jigger of 1.5 and the
        // fluid dram of 1/8 U.S. fluid ounce, written as the exact decimals.
        {PintMetric, "mpt", "metric pint", "metric pints", 5e-4, Role::Other, "metric pint;metric pints;mpt"},
        {AcreFoot, "ac\u22c5ft", "acre-foot", "acre-feet", 1233.48183754752, Role::Other,
         "acre-foot;acre-feet;ac\u22c5ft;ac ft;acre foot;acre feet"},
        {Bushel, "bu", "bushel", "bushels", 0.03523907016688, Role::Other, "bushel;bushels;bu;US bushel;US bushels"},
        {Jigger, "jigger", "jigger", "jiggers", 4.436029434375e-5, Role::Other, "jigger;jiggers;shot"},
        {FluidDram, "fl dr", "fluid dram", "fluid drams", 3.6966911953125e-6, Role::Other,
         "fluid dram;fluid drams;fl dr;dram;drams"},
    });
    return volume.category();
}

} // namespace Catalogue
} // namespace Tallimo
