// Fuzz target: the cached exchange-rate document.
//
// Each input becomes the cache file, written just now so that no download is
// due, and is read by a currency conversion, as in a new process: the
// multipliers are what the catalogue made and nothing has been read yet.
// Downloads are off and the cache lives in a directory of this run's own.
//
// Besides crashes and sanitizer reports, the target checks that whatever
// the document holds, a currency's multiplier is either the catalogue's own
// or a finite positive number of euros, so that a conversion through a
// currency with a rate gives a positive amount and one without gives an
// invalid value.

#include "core/unit_p.h"
#include "currency/currency_p.h"
#include "support/fuzzcheck.h"
#include "support/numbers.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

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
struct State {
    UnitCategory currency;
    Unit euro;
    QList<Unit> units;
    QMap<UnitId, double> initial; // the catalogue's multipliers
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
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QByteArray home = QDir::tempPath().toUtf8() + "/tallimo-fuzz-rates-" + QByteArray::number(qint64(getpid()));
    qputenv("XDG_DATA_HOME", home);
    qputenv("ORVEL5TALLIMO_NO_DOWNLOAD", "1");
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "C.UTF-8");
    QCoreApplication::setApplicationName(QStringLiteral("fuzz-rates"));
    QLoggingCategory::setFilterRules(QStringLiteral("orvel.tallimo=false"));
    std::atexit([] { QDir(QString::fromUtf8(qgetenv("XDG_DATA_HOME"))).removeRecursively(); });

    State &s = state();
    s.currency = Converter().category(CurrencyCategory);
    s.euro = s.currency.unit(Eur);
    s.units = s.currency.units();
    for (const Unit &unit : qAsConst(s.units))
        s.initial.insert(unit.id(), multiplier(unit));
    s.cachePath = CurrencyCategoryPrivate::conversionTableCachePath();
    if (!s.cachePath.startsWith(QString::fromUtf8(home)) || !QDir().mkpath(QFileInfo(s.cachePath).absolutePath())) {
        std::fprintf(stderr, "cannot make the cache directory for %s\n", qPrintable(s.cachePath));
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    State &s = state();

    // The state of a new process, with this input as a fresh cache file.
    for (const Unit &unit : qAsConst(s.units))
        Internal::Access::setMultiplier(unit, s.initial.value(unit.id()));
    CurrencyCategoryPrivate::of(s.currency)->forgetState();
    {
        QFile file(s.cachePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size) || !file.flush()) {
            std::fprintf(stderr, "cannot write the cache file %s\n", qPrintable(s.cachePath));
            std::abort();
        }
    }

    // The first conversion reads the file.
    const Value dollar = Value(1.0, s.currency.unit(Usd)).convertTo(s.euro);
    CHECK(!dollar.isNull());

    // Every multiplier, and the arithmetic of a conversion to and from the
    // euro through it (a conversion itself would look at the cache file again).
    for (const Unit &unit : qAsConst(s.units)) {
        const double m = multiplier(unit);
        CHECK(TestSupport::sameNumber(m, s.initial.value(unit.id())) || (std::isfinite(m) && m > 0));
        if (std::isnan(m))
            continue;
        // Finite positive multipliers on both sides; a document may list the
        // euro itself, so a ratio may still overflow to infinity.
        CHECK(s.euro.fromDefault(unit.toDefault(1.0)) > 0 && unit.fromDefault(s.euro.toDefault(1.0)) > 0);
    }

    // A few conversions and their rendering, rate or no rate.
    for (const UnitId id : {Usd, Jpy, Gbp, Hrk, Dem, Isk}) {
        const Unit unit = s.currency.unit(id);
        const Value inEuros = Value(100.0, unit).convertTo(s.euro);
        const Value fromEuros = Value(100.0, s.euro).convertTo(unit.symbol());
        CHECK(inEuros.unit() == s.euro && fromEuros.unit() == unit);
        CHECK(inEuros.isValid() == !std::isnan(multiplier(unit)) && fromEuros.isValid() == inEuros.isValid());
        CHECK(inEuros.toString().isEmpty() != inEuros.isValid());
        CHECK(fromEuros.toSymbolString().isEmpty() != fromEuros.isValid());
    }
    return 0;
}
