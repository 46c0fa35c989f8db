#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"
#include "catalogue/kinds_p.h"

namespace Tallimo
{
namespace Catalogue
{

// Liters per 100 kilometers is the reference unit. The distance-per-volume
// units are reciprocal to it: liters per 100 km = multiplier / value, and
// back by the same formula. The multipliers are 100 times the liters in a
// gallon over the kilometers in a mile (1.609344), from the exact U.S.
// gallon (3.785411784 l) and imperial gallon (4.54609 l), written with
// integers so that the one division rounds to the nearest double.
UnitCategory buildFuelEfficiency()
{
    CategoryBuilder fuel({FuelEfficiencyCategory, "Fuel Efficiency", "Fuel Efficiency", "fuelefficiency unit symbol",
                          "%1 value, %2 unit symbol (fuel efficiency)"});

    // The plural for every count, and listed twice among the names.
    fuel.add<FuelUnitPrivate>({LiterPer100Kilometers, "l/100 km", "liters per 100 kilometers",
                               "liters per 100 kilometers", 1, Role::Default,
                               "liters per 100 kilometers;liters per 100 kilometers;l/100 km;L/100 km"},
                              false);

    const UnitRow reciprocal[] = {
        {MilePerUsGallon, "mpg", "mile per US gallon", "miles per US gallon", 3785411784.0 / 16093440, Role::Common,
         "mile per US gallon;miles per US gallon;mpg"},
        {MilePerImperialGallon, "mpg (imperial)", "mile per imperial gallon", "miles per imperial gallon", 454609000.0 / 1609344,
         Role::Common, "mile per imperial gallon;miles per imperial gallon;mpg (imperial);imp mpg;mpg (imp)"},
        {KilometerPerLiter, "kmpl", "kilometer per liter", "kilometers per liter", 100, Role::Common,
         "kilometer per liter;kilometers per liter;kmpl;km/l"},
    };
    for (const UnitRow &row : reciprocal)
        fuel.add<FuelUnitPrivate>(row, true);
    return fuel.category();
}

} // namespace Catalogue
} // namespace Tallimo
