#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildFrequency()
{
    CategoryBuilder frequency({FrequencyCategory, "Frequency", "Frequency", "frequency unit symbol",
                               "%1 value, %2 unit symbol (frequency"});

    // The plural of "hertz" is "hertz"; the former plural "hertzs" is still
    // a name of every member.
    frequency.addSeries({Yottahertz, "hertz", "hertz", "Hz", 1, 0, "hertzs"}, {
        {Giga, Role::Common},
        {Mega, Role::Common},
        {Kilo, Role::Common},
        {Unprefixed, Role::Default},
    });
    // One revolution per minute is a sixtieth of a hertz; its synonyms put
    // the plural first.
    frequency.add({RevolutionPerMinute, "RPM", "revolution per minute", "revolutions per minute",
                   0.016666666666666666, Role::Common, "revolutions per minute;revolution per minute;RPM"});
    return frequency.category();
}

} // namespace Catalogue
} // namespace Tallimo
