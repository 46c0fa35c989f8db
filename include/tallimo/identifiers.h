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
    Eur = 8000,
    Ats = 8001,
    Bef = 8002,
    Nlg = 8003,
    Fim = 8004,
    Frf = 8005,
    Dem = 8006,
    Iep = 8007,
    Itl = 8008,
    Luf = 8009,
    Pte = 8010,
    Esp = 8011,
    Grd = 8012,
    Sit = 8013,
    Cyp = 8014,
    Mtl = 8015,
    Skk = 8016,
    Usd = 8017,
    Jpy = 8018,
    Bgn = 8019,
    Czk = 8020,
    Dkk = 8021,
    Eek = 8022,
    Gbp = 8023,
    Huf = 8024,
    Ltl = 8025,
    Lvl = 8026,
    Pln = 8027,
    Ron = 8028,
    Sek = 8029,
    Chf = 8030,
    Nok = 8031,
    Hrk = 8032,
    Rub = 8033,
    Try = 8034,
    Aud = 8035,
    Brl = 8036,
    Cad = 8037,
    Cny = 8038,
    Hkd = 8039,
    Idr = 8040,
    Inr = 8041,
    Krw = 8042,
    Mxn = 8043,
    Myr = 8044,
    Nzd = 8045,
    Php = 8046,
    Sgd = 8047,
    Thb = 8048,
    Zar = 8049,
    Ils = 8050,
    Isk = 8051,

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
