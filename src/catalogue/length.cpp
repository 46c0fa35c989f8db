#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildLength()
{
    CategoryBuilder length({LengthCategory, "Length", "Length", "length unit symbol",
                            "%1 value, %2 unit symbol (length"});

    const PrefixSeries meters{Yottameter, "meter", "meters", "m"};
    const std::initializer_list<SeriesMember> roles{
        {Kilo, Role::Common},
        {Unprefixed, Role::Default},
        {Centi, Role::Common},
        {Milli, Role::Common},
    };
    // The ångström stands between the nanometer and the picometer.
    length.addSeries(meters, roles, Yotta, Nano);
    length.add({Angstrom, "\u00c5", "\u00c5ngstr\u00f6m", "\u00c5ngstr\u00f6ms", 1e-10, Role::Other,
                "\u00c5ngstr\u00f6m;\u00c5ngstrom;Angstr\u00f6m;Angstrom;"
                "\u00c5ngstr\u00f6ms;\u00c5ngstroms;Angstr\u00f6ms;Angstroms;\u00c5",
                "\u00c5ngstr\u00f6m"});
    length.addSeries(meters, roles, Pico, Yocto);

    // Exact figures: the international yard of 0.9144 m (1959) and its
    // parts, the IAU's astronomical unit (2012), and the light-year as the
    // Julian year (365.25 days of 86400 s) at the speed of light.
    length.add({
        {Inch, "in", "inch", "inches", 0.0254, Role::Common, "inch;inches;in;\""},
        {Thou, "thou", "thousandth of an inch", "thousandths of an inch", 2.54e-05, Role::Other,
         "thou;mil;point;thousandth of an inch;thousandths of an inch"},
        {Foot, "ft", "foot", "feet", 0.3048, Role::Common, "foot;feet;ft"},
        {Yard, "yd", "yard", "yards", 0.9144, Role::Common, "yard;yards;yd"},
        {Mile, "mi", "mile", "miles", 1609.344, Role::Common, "mile;miles;mi"},
        {NauticalMile, "nmi", "nautical mile", "nautical miles", 1852.0, Role::Other,
         "nautical mile;nautical miles;nmi"},
        {LightYear, "ly", "light-year", "light-years", 299792458.0 * 31557600, Role::Other,
         "light-year;light-years;ly;lightyear;lightyears"},
        // 648000 / pi astronomical units, the double nearest the exact figure.
        {Parsec, "pc", "parsec", "parsecs", 3.085677581491367e16, Role::Other, "parsec;parsecs;pc"},
        {AstronomicalUnit, "au", "astronomical unit", "astronomical units", 149597870700.0, Role::Other,
         "astronomical unit;astronomical units;au"},
        // 10 chains of 66 feet, and the chain.
        {Furlong, "fur", "furlong", "furlongs", 201.168, Role::Other, "furlong;furlongs;fur"},
        {Chain, "ch", "chain", "chains", 20.1168, Role::Other, "chain;chains;ch"},
        // The fathom of six feet, the league of three miles, the rod of 16.5
        // feet (a quarter chain) and the hand of four inches.
        {Fathom, "ftm", "fathom", "fathoms", 1.8288, Role::Other, "fathom;fathoms;ftm"},
        {League, "lea", "league", "leagues", 4828.032, Role::Other, "league;leagues;lea"},
        {Rod, "rd", "rod", "rods", 5.0292, Role::Other, "rod;rods;rd;perch;pole"},
        {Hand, "hh", "hand", "hands", 0.1016, Role::Other, "hand;hands;hh"},
        // The Scandinavian mile of ten kilometers, and the IAU's nominal
        // equatorial radii of the Earth and the Sun (2015 Resolution B3).
        {ScandinavianMile, "smi", "Scandinavian mile", "Scandinavian miles", 10000.0, Role::Other,
         "Scandinavian mile;Scandinavian miles;smi;mil scandinavian"},
        {EarthRadius, "R\u2295", "Earth radius", "Earth radii", 6378100.0, Role::Other,
         "Earth radius;Earth radii;earth radius;earth radii;R\u2295"},
        {SolarRadius, "R\u2609", "solar radius", "solar radii", 695700000.0, Role::Other,
         "solar radius;solar radii;R\u2609"},
    });
    return length.category();
}

} // namespace Catalogue
} // namespace Tallimo
