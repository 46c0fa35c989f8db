// The exchange-rate table: --rates, --sync, and the notes on missing or stale rates.
#pragma once

#include "conversion.h"

#include <tallimo/value.h>

#include <QString>

namespace TallimoCli
{
// Why a currency has no rate after a conversion has tried to get one.
QString missingRateReason();
// --rates: the time of the cached table.
int showRates();
// --sync: downloads the table now and says what happened.
int syncRates();
// A note on standard error when a currency result comes from stale rates.
void noteStaleRates(const Tallimo::Value &from, const QList<Result> &results, int line);
} // namespace TallimoCli
