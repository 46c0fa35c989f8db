#include "render.h"

#include <tallimo/unitcategory.h>

#include <cmath>

using namespace Tallimo;

namespace TallimoCli
{
// One result as text. NaN and infinities are spelt out: the unit's
// templates would write "nan" or "inf", or nothing for NaN.
QString render(const Value &value, bool symbol, int precision)
{
    const char format = 'g';
    const int digits = precision > 0 ? precision : -1;
    if (!std::isfinite(value.number())) {
        const QString what = std::isnan(value.number()) ? QStringLiteral("not a number")
                                                        : value.number() > 0 ? QStringLiteral("infinity")
                                                                             : QStringLiteral("-infinity");
        return what + QLatin1Char(' ') + value.unit().symbol();
    }
    return symbol ? value.toSymbolString(0, format, digits) : value.toString(0, format, digits);
}

// A mixed amount ("5 feet 10.8661 inches"): every part but the last is whole.
QString render(const QList<Value> &parts, bool symbol, int precision)
{
    QStringList texts;
    for (const Value &part : parts)
        texts.append(render(part, symbol, precision));
    return texts.join(QLatin1Char(' '));
}

// The exchange rate behind a conversion between two currencies: the one of
// the floating currency involved (both share one table), or a fixed one.
Currency::RateInfo rateBehind(const Unit &from, const Unit &to)
{
    const Currency::RateInfo info = Currency::rateInfo(from);
    return info.fixed ? Currency::rateInfo(to) : info;
}

// "rates of 2026-12-19, 3 days old"
QString ratesAge(const QDate &published)
{
    const qint64 days = published.daysTo(QDate::currentDate());
    return QStringLiteral("rates of %1, %2 %3 old")
        .arg(published.toString(Qt::ISODate))
        .arg(days)
        .arg(days == 1 ? QStringLiteral("day") : QStringLiteral("days"));
}

} // namespace TallimoCli
