#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"
#include "catalogue/kinds_p.h"

namespace Tallimo
{
namespace Catalogue
{

// The joule is the reference unit. After the joule series come the food,
// atomic and molar energies and the older units; a photon's wavelength in
// nanometers converts to its energy by its own formula, and the watt-hours
// and the calorie follow it. The electronvolt and the Avogadro constant are
// the exact SI values (2019), the rydberg is CODATA 2018's, and the calories
// and the Btu are the International Table ones: 4.1868 J, and 1055.05585262 J.
UnitCategory buildEnergy()
{
    CategoryBuilder energy({EnergyCategory, "Energy", "Energy", "energy unit symbol",
                            "%1 value, %2 unit symbol (energy)"});

    energy.addSeries({Yottajoule, "joule", "joules", "J"}, {{Kilo, Role::Common}, {Unprefixed, Role::Default}});

    energy.add({
        // 2000 kilocalories. One form for every count; the name is listed twice.
        {GuidelineDailyAmount, "GDA", "guideline daily amount", "guideline daily amount", 8373600, Role::Common,
         "guideline daily amount;guideline daily amount;GDA"},
        {Electronvolt, "eV", "electronvolt", "electronvolts", 1.602176634e-19, Role::Other,
         "electronvolt;electronvolts;eV"},
        // The molar units hold the energy of one particle, a mole being
        // 6.02214076e23 particles (both quotients round to the nearest double). Their descriptions
        // are singular, and only the lower-case symbols are names.
        {JoulePerMole, "J/mol", "joule per mole", "joules per mole", 1 / 6.02214076e23, Role::Other,
         "joule per mole;joulepermole;joulemol;jmol;j/mol", "joule per mole"},
        {KilojoulePerMole, "kJ/mol", "kilojoule per mole", "kilojoules per mole", 1000 / 6.02214076e23, Role::Other,
         "kilojoule per mole;kilojoulepermole;kilojoule per mole;kilojoulemol;kjmol;kj/mol", "kilojoule per mole"},
        {Rydberg, "Ry", "rydberg", "rydbergs", 2.1798723611035e-18, Role::Other, "rydberg;rydbergs;Ry"},
        {Kilocalorie, "kcal", "kilocalorie", "kilocalories", 4186.8, Role::Common, "kilocalorie;kilocalories;kcal"},
        // "%1 BTU" for every count.
        {BritishThermalUnit, "BTU", "BTU", "BTU", 1055.05585262, Role::Common, "Btu;BTU;Btus;BTUs",
         "British Thermal Unit"},
        {Erg, "Erg", "erg", "ergs", 1e-07, Role::Common, "Erg;erg;Ergs;ergs"},
    });
    energy.add<PhotoUnitPrivate>({PhotonWavelength, "nm", "nanometer", "nanometers", 1, Role::Other,
                                  "nm;photon wavelength", "photon wavelength in nanometers"});
    energy.add({
        {WattHour, "Wh", "watt-hour", "watt-hours", 3600.0, Role::Other,
         "watt-hour;watt-hours;Wh;watt hour;watt hours"},
        {KilowattHour, "kWh", "kilowatt-hour", "kilowatt-hours", 3.6e6, Role::Common,
         "kilowatt-hour;kilowatt-hours;kWh;kilowatt hour;kilowatt hours"},
        {MegawattHour, "MWh", "megawatt-hour", "megawatt-hours", 3.6e9, Role::Other,
         "megawatt-hour;megawatt-hours;MWh;megawatt hour;megawatt hours"},
        {GigawattHour, "GWh", "gigawatt-hour", "gigawatt-hours", 3.6e12, Role::Other,
         "gigawatt-hour;gigawatt-hours;GWh;gigawatt hour;gigawatt hours"},
        // The International Table calorie, a thousandth of the kilocalorie above.
        {Calorie, "cal", "calorie", "calories", 4.1868, Role::Other, "calorie;calories;cal"},
        // The U.S. therm of 100 000 Btu (59 °F) as U.S. law fixes it, the
        // European Community's of 100 000 International Table Btu rounded to
        // the joule, and the tonne of oil equivalent of 10 gigacalories (IT).
        {ThermUS, "thm", "therm", "therms", 105480400.0, Role::Other, "therm;therms;thm;US therm;US therms"},
        {ThermEC, "EC thm", "EC therm", "EC therms", 105506000.0, Role::Other, "EC therm;EC therms;EC thm"},
        {TonneOfOilEquivalent, "toe", "tonne of oil equivalent", "tonnes of oil equivalent", 41868000000.0,
         Role::Other, "tonne of oil equivalent;tonnes of oil equivalent;toe"},
        // The Calorie of food labels, with a capital C: the kilocalorie that
        // nutrition labelling converts at 4.184 kJ (the thermochemical one).
        // The small calorie keeps "cal".
        {FoodCalorie, "Cal", "Calorie", "Calories", 4184.0, Role::Other,
         "Calorie;Calories;Cal;food calorie;food calories"},
    });
    return energy.category();
}

} // namespace Catalogue
} // namespace Tallimo
