#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildPermeability()
{
    // The unit symbols share their context with the volume category's.
    CategoryBuilder permeability({PermeabilityCategory, "Permeability", "Permeability", "volume unit symbol",
                                  "%1 value, %2 unit symbol (permeability)"});

    // Every unit is common. The darcy and the millidarcy are listed, and
    // rendered as real amounts, under their singular names.
    permeability.add({
        {Darcy, "Darcy", "Darcy", "Darcys", 1.0, Role::Default, "Darcy;Darcys;Dar;Darc", "Darcy", "%1 Darcy"},
        {MilliDarcy, "mDarcy", "Milli-Darcy", "Milli-Darcys", 0.001, Role::Common,
         "Milli-Darcy;MilliDarcy;MilliDar;mDarcy;mDar;mDarc", "Milli-Darcy", "%1 Milli-Darcy"},
        // A darcy is 1 centipoise times 1 cm^2/s over 1 atmosphere, 1e-7/101325
        // m^2 (about 0.9869233 um^2), so a square micrometer is exactly 1.01325
        // darcys. The category's own name is one of the unit's synonyms.
        {PermeabilitySquareMicrometer, "\u00b5m\u00b2", "micrometer\u00b2", "micrometers\u00b2", 1.01325,
         Role::Common, "Permeability;P\u00b5m\u00b2;PSquare \u00b5m;squaremicrometers;P\u00b5m^2",
         "squaremicrometers"},
    });
    return permeability.category();
}

} // namespace Catalogue
} // namespace Tallimo
