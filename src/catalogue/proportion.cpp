#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildProportion()
{
    CategoryBuilder proportion({ProportionCategory, "Proportion", "Proportion", "proportion unit symbol",
                                "%1 value, %2 unit symbol (proportion)"});

    // Multipliers are fractions of the whole. The karat of gold's purity is
    // a 24th (the double nearest it); it is not the carat of gems' mass.
    proportion.add({
        {Percent, "%", "percent", "percent", 0.01, Role::Default, "percent;per cent;%;pct"},
        {Permille, "\u2030", "permille", "permille", 0.001, Role::Common, "permille;per mille;per mil;\u2030"},
        {Permyriad, "\u2031", "permyriad", "permyriad", 0.0001, Role::Other,
         "permyriad;\u2031;basis point;basis points"},
        {PartPerMillion, "ppm", "part per million", "parts per million", 1e-6, Role::Common,
         "part per million;parts per million;ppm"},
        {PartPerBillion, "ppb", "part per billion", "parts per billion", 1e-9, Role::Other,
         "part per billion;parts per billion;ppb"},
        {Karat, "karat", "karat", "karats", 1.0 / 24, Role::Other, "karat;karats"},
    });
    return proportion.category();
}

} // namespace Catalogue
} // namespace Tallimo
