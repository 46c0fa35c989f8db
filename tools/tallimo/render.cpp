#include "render.h"

#include <tallimo/unitcategory.h>

#include <climits>
#include <cmath>

using namespace Tallimo;

namespace TallimoCli
{
int significantDigits(int precision)
{
    return precision > 0 ? precision : 6;
}

double asWritten(double number, int digits)
{
    return QString::number(number, 'g', digits).toDouble();
}

// The whole number that `number` is, or that `digits` significant digits
// write it as without an exponent (0.9999999999 as "1"); NaN for any other.
double writtenWhole(double number, int digits)
{
    const auto inIntRange = [](double whole) { return whole >= INT_MIN && whole <= INT_MAX; };
    if (number == std::trunc(number))
        return inIntRange(number) ? number : qQNaN();
    // 'g' writes a whole number with an exponent once it has more digits
    // than it is asked for.
    const double shown = asWritten(number, digits);
    if (shown != std::trunc(shown) || std::fabs(shown) >= std::pow(10.0, digits) || !inIntRange(shown))
        return qQNaN();
    return shown;
}

// One result as text. NaN and infinities are spelt out: the unit's
// templates would write "nan" or "inf", or nothing for NaN. A whole amount
// is written exactly, whatever the precision, through the unit's
// plural-aware text ("1 kilometer", "1000 meters"; "1234567 m" with the
// symbol), and so is an amount that the precision writes as a whole number:
// through the text for other amounts, 0.9999999999 km would be
// "1 kilometers".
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
    const double whole = writtenWhole(value.number(), significantDigits(precision));
    if (!std::isnan(whole)) {
        // Ten digits write every whole number of that range without an
        // exponent; the symbol's text has no integer form of its own.
        const Value amount(whole, value.unit());
        return symbol ? amount.toSymbolString(0, format, 10) : amount.toString();
    }
    return symbol ? value.toSymbolString(0, format, digits) : value.toString(0, format, digits);
}

// A mixed amount ("5 feet 10.8661 inches"): every part but the last is whole.
QString render(const QList<Value> &parts, bool symbol, int precision)
{
    QStringList texts;
    for (int i = 0; i < parts.size(); ++i) {
        const Value &part = parts.at(i);
        // A whole part is written in full at any magnitude, beyond the
        // range of the unit's integer text too.
        const bool whole = i + 1 < parts.size() && std::isfinite(part.number());
        if (whole && std::isnan(writtenWhole(part.number(), significantDigits(precision))))
            texts.append(symbol ? part.toSymbolString(0, 'f', 0) : part.toString(0, 'f', 0));
        else
            texts.append(render(part, symbol, precision));
    }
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
