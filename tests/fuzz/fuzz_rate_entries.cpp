// Fuzz target: rate documents that mix good and faulty entries, taken as a
// download into a table that already holds the cached document's rates.
//
// Each input is read three bytes an entry: which code (a floating
// currency's, one in lower case, the euro's, a fixed rate's, an unknown
// one), which rate text (good ones and the faults a feed has shown: NaN,
// 0, -1.1, inf, "2,5", out of range, empty), and which dated group (dates
// good, malformed or ahead of the clock). The document of those entries is
// taken as a finished download, with no network.
//
// Besides crashes and sanitizer reports, the target checks that a document
// changes exactly the rates it lists well (all of them, or none when it is
// refused), that every floating currency keeps a finite positive rate once
// it has one, and that the cache file written afterwards reads back as the
// whole table: never poorer than the table.

#include "core/unit_p.h"
#include "currency/currency_p.h"
#include "support/fuzzcheck.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

using namespace Tallimo;

namespace
{
const char *const codes[] = {"USD", "JPY", "GBP", "CHF", "ZAR", "ISK", "usd", "Jpy", "EUR", "ATS", "HRK", "XAU", ""};
const char *const rates[] = {"1.1712", "182.35", "0.8724", "24.312", "1e-6", "1e9", "3.5",
                             "NaN", "0", "-1.1", "inf", "2,5", "", "abc", "1e-7", "2e9", " 1.5", "0x10"};
const char *const dates[] = {"2026-12-21", "2026-12-22", "2026-12-18", "2026-12-21", "2026-12-21junk", "2999-01-01"};

struct State {
    UnitCategory currency;
    CurrencyCategoryPrivate *table = nullptr;
    QList<Unit> floating;
    QMap<UnitId, double> initial; // the catalogue's multipliers
    QByteArray daily;             // the base table's document
    QString cachePath;
};

State &state()
{
    static State s;
    return s;
}

double multiplier(const Unit &unit)
{
    return Internal::Access::data(unit)->multiplier();
}

QMap<QString, double> floatingRates()
{
    QMap<QString, double> rates;
    for (const Unit &unit : qAsConst(state().floating)) {
        if (!std::isnan(multiplier(unit)))
            rates.insert(unit.symbol(), multiplier(unit));
    }
    return rates;
}

QByteArray cacheContent()
{
    QFile file(state().cachePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries of the input, grouped by their date, in the bank's shape.
QByteArray documentOf(const uint8_t *data, size_t size)
{
    QMap<int, QByteArray> groups;
    for (size_t i = 0; i + 3 <= size; i += 3) {
        const int date = data[i + 2] % int(sizeof dates / sizeof *dates);
        groups[date] += QByteArray("<Cube currency='") + codes[data[i] % (sizeof codes / sizeof *codes)]
            + "' rate='" + rates[data[i + 1] % (sizeof rates / sizeof *rates)] + "'/>\n";
    }
    QByteArray xml = "<gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01'><Cube>\n";
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        xml += QByteArray("<Cube time='") + dates[it.key()] + "'>\n" + it.value() + "</Cube>\n";
    return xml + "</Cube></gesmes:Envelope>\n";
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QByteArray home =
        QDir::tempPath().toUtf8() + "/tallimo-fuzz-rate-entries-" + QByteArray::number(qint64(getpid()));
    qputenv("XDG_DATA_HOME", home);
    qputenv("ORVEL5TALLIMO_NO_DOWNLOAD", "1");
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "C.UTF-8");
    QCoreApplication::setApplicationName(QStringLiteral("fuzz-rate-entries"));
    QLoggingCategory::setFilterRules(QStringLiteral("orvel.tallimo=false"));
    std::atexit([] { QDir(QString::fromUtf8(qgetenv("XDG_DATA_HOME"))).removeRecursively(); });

    State &s = state();
    s.currency = Converter().category(CurrencyCategory);
    s.table = CurrencyCategoryPrivate::of(s.currency);
    for (const Unit &unit : s.currency.units()) {
        s.initial.insert(unit.id(), multiplier(unit));
        if (s.table->isFloating(unit))
            s.floating.append(unit);
    }
    QFile daily(QStringLiteral(TALLIMO_TEST_DATA "/eurofxref-daily.xml"));
    if (!daily.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the rate document %s\n", qPrintable(daily.fileName()));
        std::abort();
    }
    s.daily = daily.readAll();
    s.cachePath = CurrencyCategoryPrivate::conversionTableCachePath();
    if (!s.cachePath.startsWith(QString::fromUtf8(home))) {
        std::fprintf(stderr, "the cache %s is not under %s\n", qPrintable(s.cachePath), home.constData());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    State &s = state();
    if (size > 3 * 4096)
        return 0;

    // A table of the base document's rates, as a new process that has
    // taken a download has it.
    for (const Unit &unit : s.currency.units())
        Internal::Access::setMultiplier(unit, s.initial.value(unit.id()));
    s.table->forgetState();
    CHECK(s.table->finishDownload(DownloadOutcome{true, s.daily, QString()}).updated());
    const QMap<QString, double> before = floatingRates();
    CHECK(before.size() == 29);

    // The input's document, as the next download.
    const QByteArray document = documentOf(data, size);
    const RateDocument parsed = s.table->parseRateDocument(document);
    const Currency::RefreshResult result = s.table->finishDownload(DownloadOutcome{true, document, QString()});
    CHECK(result.updated() == parsed.valid);

    // Exactly the rates it lists well change; nothing is lost.
    QMap<QString, double> expected = before;
    for (const RateEntry &entry : parsed.rates) {
        CHECK(entry.rate >= CurrencyTable::lowestRate && entry.rate <= CurrencyTable::highestRate);
        expected.insert(entry.unit.symbol(), 1.0 / entry.rate);
    }
    CHECK(parsed.valid || parsed.rates.isEmpty());
    const QMap<QString, double> after = floatingRates();
    CHECK(after == expected);
    for (const double m : after)
        CHECK(std::isfinite(m) && m > 0);
    for (const Unit &unit : s.currency.units()) {
        if (!s.table->isFloating(unit))
            CHECK(multiplier(unit) == s.initial.value(unit.id()));
    }

    // The cache reads back as the whole table, each rate as it is in use.
    const RateDocument cached = s.table->parseRateDocument(cacheContent());
    CHECK(cached.valid);
    QMap<QString, double> reread;
    for (const RateEntry &entry : cached.rates)
        reread.insert(entry.unit.symbol(), 1.0 / entry.rate);
    CHECK(reread == after);
    return 0;
}
