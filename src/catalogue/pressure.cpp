#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildPressure()
{
    CategoryBuilder pressure({PressureCategory, "Pressure", "Pressure", "pressure unit symbol",
                              "%1 value, %2 unit symbol (pressure)"});

    pressure.addSeries({Yottapascal, "pascal", "pascals", "Pa"},
                       {
                           {Mega, Role::Common},
                           {Hecto, Role::Common},
                           {Unprefixed, Role::Default},
                       });

    // Exact figures: the torr is 1/760 of the standard atmosphere; the
    // pound-force per square inch is 0.45359237 kg under standard gravity
    // over 0.0254^2 m^2, written with integers (44482216152605e-13 N over
    // 64516e-8 m^2) so that the one division rounds to the nearest double;
    // mercury has the conventional density 13.5951 g/cm^3 under standard
    // gravity: 133.322387415 Pa per millimeter, 3386.388640341 Pa per inch.
    pressure.add({
        {Bar, "bar", "bar", "bars", 100000.0, Role::Common, "bar;bars;bar"},
        {Millibar, "mbar", "millibar", "millibars", 100.0, Role::Other, "millibar;millibars;mbar;mb"},
        {Decibar, "dbar", "decibar", "decibars", 10000.0, Role::Other, "decibar;decibars;dbar"},
        // Listed and matched as "Torr", rendered in amounts as "torr".
        {Torr, "Torr", "torr", "torr", 101325.0 / 760, Role::Other, "Torr", "Torr"},
        {TechnicalAtmosphere, "at", "technical atmosphere", "technical atmospheres", 98066.5, Role::Other,
         "technical atmosphere;technical atmospheres;at"},
        {Atmosphere, "atm", "atmosphere", "atmospheres", 101325.0, Role::Common, "atmosphere;atmospheres;atm"},
        // One text for every amount; the former "square inches" is still a name.
        {PoundForcePerSquareInch, "psi", "pound-force per square inch", "pound-force per square inch",
         44482216152605.0 / 6451600000, Role::Common,
         "pound-force per square inch;pound-force per square inches;psi"},
        // Both are named in the plural in every amount; the singular is only a synonym.
        {InchesOfMercury, "inHg", "inches of mercury", "inches of mercury", 13.5951 * 9.80665 * 25.4, Role::Common,
         "inch of mercury;inches of mercury;inHg;in\""},
        {MillimetersOfMercury, "mmHg", "millimeters of mercury", "millimeters of mercury", 13.5951 * 9.80665, Role::Other,
         "millimeter of mercury;millimeters of mercury;mmHg"},
        // A thousand psi, written with integers so that the one division rounds.
        {KilopoundForcePerSquareInch, "ksi", "kilopound-force per square inch", "kilopound-force per square inch",
         44482216152605.0 / 6451600, Role::Other, "kilopound-force per square inch;ksi"},
    });
    return pressure.category();
}

} // namespace Catalogue
} // namespace Tallimo
