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
    KilogramPerCubicMeter = 13010,
    KilogramPerLiter = 13021,
    GramPerLiter,
    GramPerMilliliter,
    OuncePerCubicInch,
    OuncePerCubicFoot,
    PoundPerCubicInch = 13027,
    PoundPerCubicFoot,
    PoundPerCubicYard,

    // Acceleration
    MeterPerSecondSquared = 14000,
    FootPerSecondSquared,
    StandardGravity,

    // Force
    Yottanewton = 15000,
    Zettanewton,
    Exanewton,
    Petanewton,
    Teranewton,
    Giganewton,
    Meganewton,
    Kilonewton,
    Hectonewton,
    Decanewton,
    Newton,
    Decinewton,
    Centinewton,
    Millinewton,
    Micronewton,
    Nanonewton,
    Piconewton,
    Femtonewton,
    Attonewton,
    Zeptonewton,
    Yoctonewton,
    Dyne,
    Kilopond,
    PoundForce,
    Poundal,

    // Angle

    // Frequency
    Yottahertz = 17000,
    Zettahertz,
    Exahertz,
    Petahertz,
    Terahertz,
    Gigahertz,
    Megahertz,
    Kilohertz,
    Hectohertz,
    Decahertz,
    Hertz,
    Decihertz,
    Centihertz,
    Millihertz,
    Microhertz,
    Nanohertz,
    Picohertz,
    Femtohertz,
    Attohertz,
    Zeptohertz,
    Yoctohertz,
    RevolutionPerMinute,

    // Thermal conductivity, thermal flux density, thermal generation
    WattPerMeterKelvin = 18000,
    BtuPerFootHourFahrenheit,
    BtuPerSquareFootHourFahrenheitPerInch,
    WattPerSquareMeter = 19000,
    BtuPerHourPerSquareFoot,
    WattPerCubicMeter = 20000,
    BtuPerHourPerCubicFoot,

    // Permeability
    Darcy = 33000,
    MilliDarcy,
    PermeabilitySquareMicrometer,

    // Voltage
    Yottavolt = 30000,
    Zettavolt,
    Exavolt,
    Petavolt,
    Teravolt,
    Gigavolt,
    Megavolt,
    Kilovolt,
    Hectovolt,
    Decavolt,
    Volt,
    Decivolt,
    Centivolt,
    Millivolt,
    Microvolt,
    Nanovolt,
    Picovolt,
    Femtovolt,
    Attovolt,
    Zeptovolt,
    Yoctovolt,
    Statvolt,

    // Electrical current
    Yottaampere = 31000,
    Zettaampere,
    Exaampere,
    Petaampere,
    Teraampere,
    Gigaampere,
    Megaampere,
    Kiloampere,
    Hectoampere,
    Decaampere,
    Ampere,
    Deciampere,
    Centiampere,
    Milliampere,
    Microampere,
    Nanoampere,
    Picoampere,
    Femtoampere,
    Attoampere,
    Zeptoampere,
    Yoctoampere,

    // Electrical resistance
    Yottaohm = 32000,
    Zettaohm,
    Exaohm,
    Petaohm,
    Teraohm,
    Gigaohm,
    Megaohm,
    Kiloohm,
    Hectoohm,
    Decaohm,
    Ohm,
    Deciohm,
    Centiohm,
    Milliohm,
    Microohm,
    Nanoohm,
    Picoohm,
    Femtoohm,
    Attoohm,
    Zeptoohm,
    Yoctoohm,

    // Binary data
};

} // namespace Tallimo

#endif
