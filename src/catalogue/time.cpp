#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"

namespace Tallimo
{
namespace Catalogue
{

UnitCategory buildTime()
{
    CategoryBuilder time({TimeCategory, "Time", "Time", "time unit symbol", "%1 value, %2 unit symbol (time)"});

    time.addSeries({Yottasecond, "second", "seconds", "s"}, {{Unprefixed, Role::Default}});

    // The year is 365 days, the Julian year 365.25 and the leap year 366.
    // The week and the leap year do not answer to their symbols, and the
    // year is named in the singular except in its plural integer text.
    time.add({
        {Minute, "min", "minute", "minutes", 60.0, Role::Common, "minute;minutes;min"},
        {Hour, "h", "hour", "hours", 3600.0, Role::Common, "hour;hours;h"},
        {Day, "d", "day", "days", 86400.0, Role::Common, "day;days;d"},
        {Week, "w", "week", "weeks", 604800.0, Role::Common, "week;weeks"},
        {JulianYear, "a", "Julian year", "Julian years", 31557600.0, Role::Other, "Julian year;Julian years;a"},
        {LeapYear, "lpy", "leap year", "leap years", 31622400.0, Role::Other, "leap year;leap years"},
        {Year, "y", "year", "years", 31536000.0, Role::Common, "year;years;y", "year", "%1 year"},
        // The month is a twelfth of the year above, so that twelve months make
        // a year; the mean month of the Gregorian calendar (365.2425 days / 12)
        // has its own name.
        {Month, "mo", "month", "months", 31536000.0 / 12, Role::Other, "month;months;mo"},
        {MeanGregorianMonth, "mean mo", "mean Gregorian month", "mean Gregorian months", 2629746.0, Role::Other,
         "mean Gregorian month;mean Gregorian months;mean mo"},
        {Fortnight, "fortnight", "fortnight", "fortnights", 1209600.0, Role::Other, "fortnight;fortnights"},
        // Ten, a hundred and a thousand of the year above.
        {Decade, "decade", "decade", "decades", 315360000.0, Role::Other, "decade;decades"},
        {Century, "century", "century", "centuries", 3153600000.0, Role::Other, "century;centuries"},
        {Millennium, "millennium", "millennium", "millennia", 31536000000.0, Role::Other, "millennium;millennia"},
    });
    return time.category();
}

} // namespace Catalogue
} // namespace Tallimo
