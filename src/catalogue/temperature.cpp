#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"
#include "catalogue/kinds_p.h"

namespace Tallimo
{
namespace Catalogue
{

// The kelvin is the reference scale. Celsius, Fahrenheit, Delisle, Newton,
// Réaumur and Rømer are offset (or reversed) scales with formulas of their
// own; their multiplier 1 is not used. Rankine is a plain multiple of the
// kelvin, the nearest double to 5/9. No temperature lies below absolute
// zero: an amount below it, in any scale, is not a valid value.
UnitCategory buildTemperature()
{
    CategoryBuilder temperature({TemperatureCategory, "Temperature", "Temperature", "temperature unit symbol",
                                 "%1 value, %2 unit symbol (temperature)"});

    // The named scales are listed under the bare scale name, while their
    // amounts read "%1 degrees <scale>".
    temperature.add({Kelvin, "K", "kelvin", "kelvins", 1, Role::Default, "kelvin;kelvins;K"});
    temperature.add<CelsiusUnitPrivate>({Celsius, "\u00b0C", "degree Celsius", "degrees Celsius", 1, Role::Common,
                                         "Celsius;\u00b0C;C", "Celsius"});
    temperature.add<FahrenheitUnitPrivate>({Fahrenheit, "\u00b0F", "degree Fahrenheit", "degrees Fahrenheit", 1,
                                            Role::Common, "Fahrenheit;\u00b0F;F", "Fahrenheit"});
    // Rankine has no "degrees" and one form for every count.
    temperature.add({Rankine, "R", "Rankine", "Rankine", 5.0 / 9, Role::Other, "Rankine;\u00b0R;R;Ra"});
    temperature.add<DelisleUnitPrivate>({Delisle, "\u00b0De", "degree Delisle", "degrees Delisle", 1, Role::Other,
                                         "Delisle;\u00b0De;De", "Delisle"});
    temperature.add<NewtonUnitPrivate>({TemperatureNewton, "\u00b0N", "degree Newton", "degrees Newton", 1,
                                        Role::Other, "Newton;\u00b0N;N", "Newton"});
    temperature.add<ReaumurUnitPrivate>({Reaumur, "\u00b0R\u00e9", "degree R\u00e9aumur", "degrees R\u00e9aumur", 1,
                                         Role::Other, "R\u00e9aumur;\u00b0R\u00e9;R\u00e9;Reaumur;\u00b0Re;Re",
                                         "R\u00e9aumur"});
    temperature.add<RomerUnitPrivate>({Romer, "\u00b0R\u00f8", "degree R\u00f8mer", "degrees R\u00f8mer", 1,
                                       Role::Other, "R\u00f8mer;\u00b0R\u00f8;R\u00f8;Romer;\u00b0Ro;Ro",
                                       "R\u00f8mer"});
    return temperature.category();
}

} // namespace Catalogue
} // namespace Tallimo
