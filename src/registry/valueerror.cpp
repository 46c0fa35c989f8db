// Why a value is not valid. In the registry, as a currency's reason comes
// from the exchange-rate table's last refresh.

#include "core/names_p.h"
#include "core/value_p.h"
#include "currency/currency_p.h"

#include <tallimo/currency.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QLocale>

#include <cmath>

namespace Tallimo
{

namespace
{
// What a currency without a rate blames: how the last refresh ended.
Value::Error missingRate()
{
    switch (CurrencyTable::lastRefreshStatus()) {
    case int(Currency::RefreshStatus::DownloadsOff):
        return Value::NoExchangeRateDownloadsOff;
    case int(Currency::RefreshStatus::NoNetwork):
        return Value::NoExchangeRateNoNetwork;
    case int(Currency::RefreshStatus::BadFeedAddress):
    case int(Currency::RefreshStatus::NetworkError):
    case int(Currency::RefreshStatus::InvalidDocument):
        return Value::NoExchangeRateFeedFailed;
    default:
        return Value::NoExchangeRate;
    }
}

// A quantity in a message, as the converter writes it: "-300 °C".
QString plainAmount(qreal number, const Unit &unit)
{
    return QLocale::c().toString(number, 'g', 6) + QLatin1Char(' ') + unit.symbol();
}

// "for USD (US Dollar)" when the value's own currency lacks the rate; a
// conversion's result may also lack it because its source does.
QString rateSubject(const Unit &unit)
{
    if (!std::isnan(unit.toDefault(1.0)))
        return QString();
    return QStringLiteral(" for %1 (%2)").arg(unit.symbol(), unit.description());
}
} // namespace

Value::Error Value::error() const
{
    if (!d)
        return NullValue;
    if (d->failure)
        return Error(d->failure);
    if (!d->unit || !d->unit->isValid())
        return UnknownUnit;
    if (std::isnan(d->number))
        return d->unit->categoryId == CurrencyCategory ? missingRate() : NotANumber;
    if (Internal::Access::belowAbsoluteZero(*this))
        return BelowAbsoluteZero;
    return NoError;
}

QString Value::errorString() const
{
    const Error reason = error();
    switch (reason) {
    case NoError:
        return QString();
    case NullValue:
        return QStringLiteral("no value");
    case UnknownUnit:
        return QStringLiteral("unknown unit");
    case DifferentCategories:
        return QStringLiteral("cannot convert between units of different categories");
    case NoExchangeRate:
        return QStringLiteral("no exchange rate%1: the exchange-rate table lists no rate for it")
            .arg(rateSubject(unit()));
    case NoExchangeRateDownloadsOff:
        return QStringLiteral("no exchange rate%1: downloads are switched off (%2)")
            .arg(rateSubject(unit()),
                 qEnvironmentVariableIsSet(Names::noDownloadVariable)
                     ? QLatin1String(Names::noDownloadVariable) + QStringLiteral(" is set")
                     : QStringLiteral("the download policy"));
    case NoExchangeRateNoNetwork:
        return QStringLiteral("no exchange rate%1: no network interface is up").arg(rateSubject(unit()));
    case NoExchangeRateFeedFailed:
        return QStringLiteral("no exchange rate%1: the download of the exchange-rate table failed")
            .arg(rateSubject(unit()));
    case BelowAbsoluteZero:
        return QStringLiteral("%1 is below absolute zero").arg(plainAmount(d->number, unit()));
    case OutOfRange:
        return QStringLiteral("out of range: the result is too large in %1").arg(unit().symbol());
    case NotANumber:
        return QStringLiteral("not a number");
    }
    return QString();
}

} // namespace Tallimo
