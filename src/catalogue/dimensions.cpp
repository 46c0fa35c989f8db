#include "catalogue/catalogue_p.h"

#include <tallimo/dimension.h>

namespace Tallimo
{
namespace Catalogue
{

namespace
{
constexpr Dimension L(Dimension::Length);
constexpr Dimension M(Dimension::Mass);
constexpr Dimension T(Dimension::Time);
constexpr Dimension I(Dimension::ElectricCurrent);
constexpr Dimension Theta(Dimension::Temperature);
constexpr Dimension Angle(Dimension::PlaneAngle);
constexpr Dimension Bit(Dimension::Information);
constexpr Dimension Money(Dimension::Money);

// What each category measures, and its reference unit in coherent units of
// that dimension (the meter, kilogram, second, ampere, kelvin, radian, bit
// and euro, and their products). A category that converts by formula or by
// reciprocal has its reference unit's dimension: the kelvin's for
// temperature, the liter per 100 kilometers' (an area, 10^-3 m^3 over
// 10^5 m) for fuel efficiency.
const CategoryDimension &dimensionRow(CategoryId id)
{
    static const CategoryDimension rows[] = {
        {LengthCategory, L, 1},
        {AreaCategory, L.power(2), 1},
        {VolumeCategory, L.power(3), 1},
        {TemperatureCategory, Theta, 1},
        {SpeedCategory, L / T, 1},
        // The gram is the reference unit.
        {MassCategory, M, 0.001},
        {PressureCategory, M / L / T.power(2), 1},
        {EnergyCategory, M * L.power(2) / T.power(2), 1},
        // The euro is the reference unit; every other currency is a rate of it.
        {CurrencyCategory, Money, 1},
        {PowerCategory, M * L.power(2) / T.power(3), 1},
        {TimeCategory, T, 1},
        {FuelEfficiencyCategory, L.power(2), 1e-8},
        {DensityCategory, M / L.power(3), 1},
        {AccelerationCategory, L / T.power(2), 1},
        // The degree, pi/180 radians, is the reference unit.
        {AngleCategory, Angle, 0.017453292519943295},
        {FrequencyCategory, T.inverse(), 1},
        {ForceCategory, M * L / T.power(2), 1},
        {ThermalConductivityCategory, M * L / T.power(3) / Theta, 1},
        {ThermalFluxDensityCategory, M / T.power(3), 1},
        {ThermalGenerationCategory, M / L / T.power(3), 1},
        {VoltageCategory, M * L.power(2) / T.power(3) / I, 1},
        {ElectricalCurrentCategory, I, 1},
        {ElectricalResistanceCategory, M * L.power(2) / T.power(3) / I.power(2), 1},
        // The darcy: a square micrometer is exactly 1.01325 darcys.
        {PermeabilityCategory, L.power(2), 9.869232667160128e-13},
        {BinaryDataCategory, Bit, 1},
        {DataRateCategory, Bit / T, 1},
        // Torque has the dimension of energy; the categories stay apart.
        {TorqueCategory, M * L.power(2) / T.power(2), 1},
        {VolumetricFlowCategory, L.power(3) / T, 1},
        {AngularSpeedCategory, Angle / T, 1},
        // A pure number: the reference is the whole, one.
        {ProportionCategory, Dimension(), 1},
    };
    static const CategoryDimension none{InvalidCategory, Dimension(), 1};
    for (const CategoryDimension &row : rows) {
        if (row.category == id)
            return row;
    }
    return none;
}
} // namespace

CategoryDimension categoryDimension(CategoryId id)
{
    return dimensionRow(id);
}

} // namespace Catalogue
} // namespace Tallimo
