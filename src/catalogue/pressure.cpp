#include "builders_p.h"
#include "catalogue_p.h"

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

    pressure.add({
        {Bar, "bar", "bar", "bars", 100000.0, Role::Common, "bar;bars;bar"},
        {Millibar, "mbar", "millibar", "millibars", 100.0, Role::Other, "millibar;millibars;mbar;mb"},
        {Decibar, "dbar", "decibar", "decibars", 10000.0, Role::Other, "decibar;decibars;dbar"},
        // Listed and matched as "Torr", rendered in amounts as "torr".
        {Torr, "Torr", "torr", "torr", 133.322, Role::Other, "Torr", "Torr"},
        {TechnicalAtmosphere, "at", "technical atmosphere", "technical atmospheres", 98066.5, Role::Other,
         "technical atmosphere;technical atmospheres;at"},
        {Atmosphere, "atm", "atmosphere", "atmospheres", 101325.0, Role::Common, "atmosphere;atmospheres;atm"},
        // Whole amounts read "pound-force per square inch", others "... square inches".
        {PoundForcePerSquareInch, "psi", "pound-force per square inch", "pound-force per square inch", 6894.76,
         Role::Common, "pound-force per square inch;pound-force per square inches;psi", nullptr,
         "%1 pound-force per square inches"},
        // Both are named in the plural in every amount; the singular is only a synonym.
        {InchesOfMercury, "inHg", "inches of mercury", "inches of mercury", 3386.39, Role::Common,
         "inch of mercury;inches of mercury;inHg;in\""},
        {MillimetersOfMercury, "mmHg", "millimeters of mercury", "millimeters of mercury", 133.322, Role::Other,
         "millimeter of mercury;millimeters of mercury;mmHg"},
    });
    return pressure.category();
}

} // namespace Catalogue
} // namespace Tallimo
