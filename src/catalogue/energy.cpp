#include "builders_p.h"
#include "catalogue_p.h"
#include "kinds_p.h"

namespace Tallimo
{
namespace Catalogue
{

// The joule is the reference unit. After the joule series come the food,
// atomic and molar energies and the older units; a photon's wavelength in
// nanometers converts to its energy by its own formula and comes last.
UnitCategory buildEnergy()
{
    CategoryBuilder energy({EnergyCategory, "Energy", "Energy", "energy unit symbol",
                            "%1 value, %2 unit symbol (energy)"});

    energy.addSeries({Yottajoule, "joule", "joules", "J"}, {{Kilo, Role::Common}, {Unprefixed, Role::Default}});

    energy.add({
        // 2000 kilocalories. One form for every count; the name is listed twice.
        {GuidelineDailyAmount, "GDA", "guideline daily amount", "guideline daily amount", 8373600, Role::Common,
         "guideline daily amount;guideline daily amount;GDA"},
        {Electronvolt, "eV", "electronvolt", "electronvolts", 1.60218e-19, Role::Other,
         "electronvolt;electronvolts;eV"},
        // The molar units hold the energy of one particle. Their descriptions
        // are singular, and only the lower-case symbols are names.
        {JoulePerMole, "J/mol", "joule per mole", "joules per mole", 1.66054238581e-24, Role::Other,
         "joule per mole;joulepermole;joulemol;jmol;j/mol", "joule per mole"},
        {KilojoulePerMole, "kJ/mol", "kilojoule per mole", "kilojoules per mole", 1.66054238581e-21, Role::Other,
         "kilojoule per mole;kilojoulepermole;kilojoule per mole;kilojoulemol;kjmol;kj/mol", "kilojoule per mole"},
        {Rydberg, "Ry", "rydberg", "rydbergs", 2.17987e-18, Role::Other, "rydberg;rydbergs;Ry"},
        {Kilocalorie, "kcal", "kilocalorie", "kilocalories", 4186.8, Role::Common, "kilocalorie;kilocalories;kcal"},
        // "%1 BTU" for every count.
        {BritishThermalUnit, "BTU", "BTU", "BTU", 1055.05585, Role::Common, "Btu;BTU;Btus;BTUs",
         "British Thermal Unit"},
        {Erg, "Erg", "erg", "ergs", 1e-07, Role::Common, "Erg;erg;Ergs;ergs"},
    });
    energy.add<PhotoUnitPrivate>({PhotonWavelength, "nm", "nanometer", "nanometers", 1, Role::Other,
                                  "nm;photon wavelength", "photon wavelength in nanometers"});
    return energy.category();
}

} // namespace Catalogue
} // namespace Tallimo
