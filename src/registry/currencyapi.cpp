// The public currency functions that need the registry's currency category;
// the table itself is in currency/.

#include "currency/currency_p.h"
#include "registry/registry_p.h"

#include <tallimo/currency.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>

namespace Tallimo
{

void Currency::refreshConversionTable(QObject *context, RefreshCallback done, std::chrono::seconds maxAge)
{
    Registry::instance()->currencyTable()->refreshAsync(context, std::move(done), maxAge);
}

Currency::RateInfo Currency::rateInfo(const Unit &unit)
{
    if (unit.isNull() || unit.category().id() != CurrencyCategory)
        return RateInfo();
    return Registry::instance()->currencyTable()->rateInfo(unit);
}

Currency::RateInfo Currency::conversionTableInfo()
{
    return Registry::instance()->currencyTable()->tableInfo();
}

} // namespace Tallimo
