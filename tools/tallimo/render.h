// Results as text, and the age of the exchange rates behind them.
#pragma once

#include <tallimo/currency.h>
#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QDate>
#include <QList>
#include <QString>

namespace TallimoCli
{
// How results are written: the options that shape every result.
struct Style {
    bool symbol = false;
    bool json = false;
    int precision = -1; // significant digits; -1 for the library's default
    QString usage;      // --for: the CLDR usage whose preferred unit a quantity without a target is given in
};

// The significant digits a result is written with: `precision`, or the
// library's six where it is -1.
int significantDigits(int precision);
// `number` as that many significant digits write it: 59.9999994 as 60 with six.
double asWritten(double number, int digits);

// One result as text, with NaN and infinities spelt out.
QString render(const Tallimo::Value &value, bool symbol, int precision);
// A mixed amount ("5 feet 10.8661 inches").
QString render(const QList<Tallimo::Value> &parts, bool symbol, int precision);

// The exchange rate behind a conversion between two currencies.
Tallimo::Currency::RateInfo rateBehind(const Tallimo::Unit &from, const Tallimo::Unit &to);
// "rates of 2026-12-19, 3 days old"
QString ratesAge(const QDate &published);
} // namespace TallimoCli
