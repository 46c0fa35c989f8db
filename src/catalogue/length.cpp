#include "builders_p.h"
#include "catalogue_p.h"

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

    length.add({
        {Inch, "in", "inch", "inches", 0.0254, Role::Common, "inch;inches;in;\""},
        {Thou, "thou", "thousandth of an inch", "thousandths of an inch", 2.54e-05, Role::Other,
         "thou;mil;point;thousandth of an inch;thousandths of an inch"},
        {Foot, "ft", "foot", "feet", 0.3048, Role::Common, "foot;feet;ft"},
        {Yard, "yd", "yard", "yards", 0.9144, Role::Common, "yard;yards;yd"},
        {Mile, "mi", "mile", "miles", 1609.34, Role::Common, "mile;miles;mi"},
        {NauticalMile, "nmi", "nautical mile", "nautical miles", 1852.0, Role::Other,
         "nautical mile;nautical miles;nmi"},
        {LightYear, "ly", "light-year", "light-years", 9460730000000000.0, Role::Other,
         "light-year;light-years;ly;lightyear;lightyears"},
        {Parsec, "pc", "parsec", "parsecs", 3.08568e+16, Role::Other, "parsec;parsecs;pc"},
        {AstronomicalUnit, "au", "astronomical unit", "astronomical units", 149598000000.0, Role::Other,
         "astronomical unit;astronomical units;au"},
    });
    return length.category();
}

} // namespace Catalogue
} // namespace Tallimo
