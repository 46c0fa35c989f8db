#ifndef TALLIMO_CURRENCY_H
#define TALLIMO_CURRENCY_H

#include <tallimo/tallimo_export.h>

#include <QDateTime>

namespace Tallimo
{

/**
 * The exchange-rate table of the currency category.
 *
 * The floating currencies take their rates from the European Central Bank's
 * daily euro reference rates. The library downloads the document on demand,
 * keeps it in a cache file of the application's data location, and refreshes
 * it on a currency conversion when the file is more than a day old (see
 * UnitCategory::syncConversionTable()). Setting the environment variable
 * ORVEL5TALLIMO_NO_DOWNLOAD switches downloads off; the cache file is then
 * read as it is.
 */
class TALLIMO_EXPORT Currency
{
public:
    /**
     * The time of the cached rate table: the cache file's modification time,
     * whether or not the file was ever read successfully. An invalid
     * QDateTime when there is no cache file.
     */
    static QDateTime lastConversionTableUpdate();
};

} // namespace Tallimo

#endif
