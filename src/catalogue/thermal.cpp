#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

// In the three thermal categories every unit is offered as a common unit.
// The SI units are listed under their singular name while their amounts read
// in the plural; the Btu units have one text for every count. Their symbols
// are not among their synonyms: only ASCII spellings such as "W/mK" are.
// The multipliers come from the International Table Btu (1055.05585262 J),
// the hour, the foot (0.3048 m), the inch (0.0254 m) and the Fahrenheit
// degree (5/9 K); each quotient is written with integers (both sides scaled
// by the same power of ten) so that the one division rounds to the nearest
// double.

UnitCategory buildThermalConductivity()
{
    CategoryBuilder conductivity({ThermalConductivityCategory, "Thermal Conductivity", "Thermal Conductivity",
                                  "thermal conductivity unit symbol",
                                  "%1 value, %2 unit symbol (thermal conductivity)"});

    conductivity.add({
        {WattPerMeterKelvin, "W/m\u00b7K", "watt per meter kelvin", "watts per meter kelvin", 1.0, Role::Default,
         "watt per meter kelvin;watt per meter-kelvin;W/mK;W/m.K", "watt per meter kelvin"},
        // 1055.05585262 * 9 / (0.3048 * 3600 * 5)
        {BtuPerFootHourFahrenheit, "Btu/ft\u00b7hr\u00b7\u00b0F", "btu per foot hour degree Fahrenheit",
         "btu per foot hour degree Fahrenheit", 949550267358.0 / 548640000000, Role::Common,
         "btu per foot hour degree Fahrenheit;btu per foot hour Fahrenheit;btu per foot-hour-Fahrenheit;"
         "Btu/ft-hr-F"},
        // 1055.05585262 * 0.0254 * 9 / (0.3048^2 * 3600 * 5)
        {BtuPerSquareFootHourFahrenheitPerInch, "Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in",
         "btu per square foot hour degree Fahrenheit per inch", "btu per square foot hour degree Fahrenheit per inch",
         241185767908932.0 / 1672254720000000, Role::Common,
         "btu per square foot hour degree Fahrenheit per inch;btu per foot squared hour Fahrenheit per inch;"
         "btu per sq foot-hour-Fahrenheit per inch;Btu/ft^2-hr-F/in"},
    });
    return conductivity.category();
}

UnitCategory buildThermalFluxDensity()
{
    // The symbol context leaves out the word "density".
    CategoryBuilder flux({ThermalFluxDensityCategory, "Thermal Flux Density", "Thermal Flux Density",
                          "thermal flux unit symbol", "%1 value, %2 unit symbol (thermal flux density)"});

    flux.add({
        {WattPerSquareMeter, "W/m\u00b2", "watt per square meter", "watts per square meter", 1.0, Role::Default,
         "watt per square meter;W/m2;W/m^2", "watt per square meter"},
        // 1055.05585262 / (0.3048^2 * 3600)
        {BtuPerHourPerSquareFoot, "Btu/hr/ft\u00b2", "btu per hour per square foot", "btu per hour per square foot",
         105505585262.0 / 33445094400, Role::Common,
         "btu per hour per square foot;Btu/hr/ft2;Btu/hr/ft^2;Btu/ft^2/hr;Btu/ft2/hr"},
    });
    return flux.category();
}

UnitCategory buildThermalGeneration()
{
    CategoryBuilder generation({ThermalGenerationCategory, "Thermal Generation", "Thermal Generation",
                                "thermal generation unit symbol", "%1 value, %2 unit symbol (thermal generation)"});

    generation.add({
        {WattPerCubicMeter, "W/m\u00b3", "watt per cubic meter", "watts per cubic meter", 1.0, Role::Default,
         "watt per cubic meter;W/m3;W/m^3", "watt per cubic meter"},
        // 1055.05585262 / (0.3048^3 * 3600)
        {BtuPerHourPerCubicFoot, "Btu/hr/ft\u00b3", "btu per hour per cubic foot", "btu per hour per cubic foot",
         10550558526200.0 / 1019406477312, Role::Common, "btu per hour per cubic foot;Btu/hr/ft3;Btu/hr/ft^3;Btu/ft^3/hr;Btu/ft3/hr"},
    });
    return generation.category();
}

} // namespace Catalogue
} // namespace Tallimo
