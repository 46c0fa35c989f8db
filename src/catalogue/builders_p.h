#ifndef TALLIMO_BUILDERS_P_H
#define TALLIMO_BUILDERS_P_H

#include <tallimo/unitcategory.h>

namespace Tallimo
{
namespace Catalogue
{

// One builder per category; each returns its category with every unit registered.
using Builder = UnitCategory (*)();

UnitCategory buildLength();
UnitCategory buildArea();
UnitCategory buildVolume();
UnitCategory buildTemperature();
UnitCategory buildSpeed();
UnitCategory buildMass();
UnitCategory buildPressure();
UnitCategory buildEnergy();
UnitCategory buildCurrency();
UnitCategory buildPower();
UnitCategory buildTime();
UnitCategory buildFuelEfficiency();
UnitCategory buildDensity();
UnitCategory buildAcceleration();
UnitCategory buildForce();
UnitCategory buildAngle();
UnitCategory buildFrequency();
UnitCategory buildThermalConductivity();
UnitCategory buildThermalFluxDensity();
UnitCategory buildThermalGeneration();
UnitCategory buildVoltage();
UnitCategory buildElectricalCurrent();
UnitCategory buildElectricalResistance();
UnitCategory buildPermeability();
UnitCategory buildBinaryData();

// The order in which the registry runs the builders. It is observable only
// through the order of the texts a translation catalogue is asked for; the
// registry stores the categories by identifier.
inline constexpr Builder builders[] = {
    buildLength,
    buildArea,
    buildVolume,
    buildTemperature,
    buildSpeed,
    buildMass,
    buildPressure,
    buildEnergy,
    buildCurrency,
    buildPower,
    buildTime,
    buildFuelEfficiency,
    buildDensity,
    buildAcceleration,
    buildForce,
    buildAngle,
    buildFrequency,
    buildThermalConductivity,
    buildThermalFluxDensity,
    buildThermalGeneration,
    buildVoltage,
    buildElectricalCurrent,
    buildElectricalResistance,
    buildPermeability,
    buildBinaryData,
};

} // namespace Catalogue
} // namespace Tallimo

#endif
