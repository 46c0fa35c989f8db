#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildArea()
{
    // Area is the one category whose name and description carry a context.
    CategoryHeader header{AreaCategory, "Area", "Area", "area unit symbol", "%1 value, %2 unit symbol (area)"};
    header.nameContext = "Unit Category: two dimensional size of a surface";
    CategoryBuilder area(header);

    // The square hectometer is the hectare: it is written and named as the
    // hectare, and its series names still find it. Four members also answer
    // to "sq" and their linear symbol.
    const PrefixSeries squareMeters{SquareYottameter, "meter", "meters", "m", 2};
    const std::initializer_list<SeriesMember> members{
        {Kilo, Role::Common, nullptr, "sq km"},
        {Unprefixed, Role::Default, nullptr, "sq m"},
        {Centi, Role::Other, nullptr, "sq cm"},
        {Milli, Role::Other, nullptr, "sq mm"},
    };
    area.addSeries(squareMeters, members, Yotta, Kilo);
    area.add({
        {SquareHectometer, "ha", "hectare", "hectares", 1e4, Role::Common,
         "hectare;hectares;ha;square hectometer;square hectometers;hm\u00b2;hm/-2;hm^2;hm2"},
    });
    area.addSeries(squareMeters, members, Deca, Yocto);

    // Exact figures from the international foot (0.3048 m) and mile
    // (1609.344 m); the international acre is 43560 square feet.
    area.add({
        {Acre, "acre", "acre", "acres", 4046.8564224, Role::Common, "acre;acres"},
        {SquareFoot, "ft\u00b2", "square foot", "square feet", 0.3048 * 0.3048, Role::Common,
         "square foot;square feet;ft\u00b2;square ft;sq foot;sq ft;sq feet;feet\u00b2"},
        {SquareInch, "in\u00b2", "square inch", "square inches", 0.0254 * 0.0254, Role::Other,
         "square inch;square inches;in\u00b2;square inch;square in;sq inches;sq inch;sq in;inch\u00b2"},
        {SquareMile, "mi\u00b2", "square mile", "square miles", 1609.344 * 1609.344, Role::Common,
         "square mile;square miles;mi\u00b2;square mi;sq miles;sq mile;sq mi;mile\u00b2"},
        {SquareYard, "yd\u00b2", "square yard", "square yards", 0.9144 * 0.9144, Role::Other,
         "square yard;square yards;yd\u00b2;square yd;sq yard;sq yards;sq yd;yard\u00b2"},
        // The are, a square of ten meters.
        {Are, "are", "are", "ares", 100.0, Role::Other, "are;ares"},
        // The dunam (dönüm) of the Levant and Turkey, a thousand square meters.
        {Dunam, "dunam", "dunam", "dunams", 1000.0, Role::Other, "dunam;dunams;donum;dönüm"},
    });
    return area.category();
}

} // namespace Catalogue
} // namespace Tallimo
