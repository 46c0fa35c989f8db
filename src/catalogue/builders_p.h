#ifndef TALLIMO_BUILDERS_P_H
#define TALLIMO_BUILDERS_P_H

#include <tallimo/identifiers.h>
#include <tallimo/unitcategory.h>

#include <QString>

namespace Tallimo
{

class UnitCategoryPrivate;

namespace Catalogue
{

// One builder per category; each returns its category with every unit
// registered. The registry runs them (registry/registry.cpp keeps their order).
using Builder = UnitCategory (*)();

// Creates the shared data of a category of a kind of its own (one that
// overrides the conversion, such as currency).
using CategoryFactory = UnitCategoryPrivate *(*)(CategoryId id, const QString &name, const QString &description);

UnitCategory buildLength();
UnitCategory buildArea();
UnitCategory buildVolume();
UnitCategory buildTemperature();
UnitCategory buildSpeed();
UnitCategory buildMass();
UnitCategory buildPressure();
UnitCategory buildEnergy();
// The currency rows on the data that `create` makes (the exchange-rate
// table's, which a higher layer provides); a floating currency's multiplier
// is NaN until that table fills it in.
UnitCategory buildCurrency(CategoryFactory create);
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
UnitCategory buildDataRate();
UnitCategory buildTorque();
UnitCategory buildVolumetricFlow();
UnitCategory buildAngularSpeed();
UnitCategory buildProportion();

} // namespace Catalogue
} // namespace Tallimo

#endif
