#ifndef TALLIMO_IDENTIFIERS_H
#define TALLIMO_IDENTIFIERS_H

/**
 * @file identifiers.h
 * The identifiers of the catalogue's categories and units.
 *
 * Both enumerations are signed 32-bit. Their values are stable: applications
 * may store them. Each category owns blocks of unit identifiers of its own;
 * the blocks do not follow the category order.
 */

namespace Tallimo
{

/** Identifies one category (physical quantity) of the catalogue. */
enum CategoryId : int {
    InvalidCategory = -1, ///< no category; what null handles answer
    LengthCategory = 0,
    AreaCategory,
    VolumeCategory,
    TemperatureCategory,
    SpeedCategory,
    MassCategory,
    PressureCategory,
    EnergyCategory,
    CurrencyCategory,
    PowerCategory,
    TimeCategory,
    FuelEfficiencyCategory,
    DensityCategory,
    AccelerationCategory,
    AngleCategory,
    FrequencyCategory,
    ForceCategory,
    ThermalConductivityCategory,
    ThermalFluxDensityCategory,
    ThermalGenerationCategory,
    VoltageCategory,
    ElectricalCurrentCategory,
    ElectricalResistanceCategory,
    PermeabilityCategory,
    BinaryDataCategory
};

/** Identifies one unit; unique across the whole catalogue. */
enum UnitId : int {
    InvalidUnit = -1, ///< no unit; what null handles answer

    // Area

    // Length
    Yottameter = 2000,
    Zettameter,
    Exameter,
    Petameter,
    Terameter,
    Gigameter,
    Megameter,
    Kilometer,
    Hectometer,
    Decameter,
    Meter,
    Decimeter,
    Centimeter,
    Millimeter,
    Micrometer,
    Nanometer,
    Picometer,
    Femtometer,
    Attometer,
    Zeptometer,
    Yoctometer,
    Inch,
    Foot,
    Yard,
    Mile,
    NauticalMile,
    LightYear,
    Parsec,
    AstronomicalUnit,
    Thou,
    Angstrom,

    // Volume

    // Mass

    // Pressure

    // Temperature

    // Energy

    // Currency

    // Speed

    // Power

    // Time

    // Fuel efficiency

    // Density

    // Acceleration

    // Force

    // Angle

    // Frequency

    // Thermal conductivity, thermal flux density, thermal generation

    // Permeability

    // Voltage

    // Electrical current

    // Electrical resistance

    // Binary data
};

} // namespace Tallimo

#endif
