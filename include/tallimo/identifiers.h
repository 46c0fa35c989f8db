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
    Kelvin = 6000,
    Celsius,
    Fahrenheit,
    Rankine,
    Delisle,
    TemperatureNewton,
    Reaumur,
    Romer,

    // Energy
    Yottajoule = 7000,
    Zettajoule,
    Exajoule,
    Petajoule,
    Terajoule,
    Gigajoule,
    Megajoule,
    Kilojoule,
    Hectojoule,
    Decajoule,
    Joule,
    Decijoule,
    Centijoule,
    Millijoule,
    Microjoule,
    Nanojoule,
    Picojoule,
    Femtojoule,
    Attojoule,
    Zeptojoule,
    Yoctojoule,
    GuidelineDailyAmount,
    Electronvolt,
    Rydberg,
    Kilocalorie,
    PhotonWavelength,
    KilojoulePerMole,
    JoulePerMole,
    BritishThermalUnit,
    Erg,

    // Currency

    // Speed
    MeterPerSecond = 9000,
    KilometerPerHour,
    MilePerHour,
    FootPerSecond,
    InchPerSecond,
    Knot,
    Mach,
    SpeedOfLight,
    Beaufort,

    // Power
    Yottawatt = 10000,
    Zettawatt,
    Exawatt,
    Petawatt,
    Terawatt,
    Gigawatt,
    Megawatt,
    Kilowatt,
    Hectowatt,
    Decawatt,
    Watt,
    Deciwatt,
    Centiwatt,
    Milliwatt,
    Microwatt,
    Nanowatt,
    Picowatt,
    Femtowatt,
    Attowatt,
    Zeptowatt,
    Yoctowatt,
    Horsepower,
    DecibelKilowatt,
    DecibelWatt,
    DecibelMilliwatt,
    DecibelMicrowatt,

    // Time

    // Fuel efficiency
    LiterPer100Kilometers = 12000,
    MilePerUsGallon,
    MilePerImperialGallon,
    KilometerPerLiter,

    // Density

    // Acceleration

    // Force

    // Angle
    Degree = 16000,
    Radian,
    Gradian,
    AngleMinute,
    AngleSecond,

    // Frequency

    // Thermal conductivity, thermal flux density, thermal generation

    // Permeability

    // Voltage

    // Electrical current

    // Electrical resistance

    // Binary data
    Yobibyte = 34000,
    Yobibit,
    Yottabyte,
    Yottabit,
    Zebibyte,
    Zebibit,
    Zettabyte,
    Zettabit,
    Exbibyte,
    Exbibit,
    Exabyte,
    Exabit,
    Pebibyte,
    Pebibit,
    Petabyte,
    Petabit,
    Tebibyte,
    Tebibit,
    Terabyte,
    Terabit,
    Gibibyte,
    Gibibit,
    Gigabyte,
    Gigabit,
    Mebibyte,
    Mebibit,
    Megabyte,
    Megabit,
    Kibibyte,
    Kibibit,
    Kilobyte,
    Kilobit,
    Byte,
    Bit,
};

} // namespace Tallimo

#endif
