#include "rates.h"

#include "output.h"
#include "render.h"
#include "status.h"

#include "core/names_p.h"
#include "currency/networkmodule_p.h"

#include <tallimo/currency.h>
#include <tallimo/unitcategory.h>

#include <QDateTime>
#include <QEventLoop>
#include <QLocale>

#include <chrono>
#include <cmath>

using namespace Tallimo;

namespace TallimoCli
{
namespace
{
QString formatTime(const QDateTime &time)
{
    return QLocale::c().toString(time.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss t"));
}

// Whether some network interface other than loopback is up, asked of the
// library's network module, which is loaded only here: a run that converts
// other quantities never loads Qt Network. Without the module (which the
// library then warns about), none counts as up, as for the library.
bool hasNetworkInterface()
{
    static const NetworkModule *const module = [] {
        QString error;
        return loadNetworkModule(TALLIMO_LIBRARY_SONAME, TALLIMO_NETWORK_MODULE_PATH, TALLIMO_NETWORK_MODULE_BUILD,
                                 &error);
    }();
    return module && module->hasNetworkInterface();
}

// Why no exchange-rate table could be downloaded, in words the user can act on.
QString downloadProblem()
{
    if (qEnvironmentVariableIsSet(Tallimo::Names::noDownloadVariable))
        return QStringLiteral("downloads are switched off (%1 is set)")
            .arg(QLatin1String(Tallimo::Names::noDownloadVariable));
    if (hasNetworkInterface())
        return QStringLiteral("the download of the exchange-rate table failed");
    return QStringLiteral("no network interface is up");
}

// The table in use: "rates of 2026-12-21, 1 day old, fetched 2026-12-22
// 08:00:00 UTC", with ", stale" when it is due for a refresh.
QString describeRates(const Currency::RateInfo &info)
{
    QString text = ratesAge(info.published);
    if (info.fetched.isValid())
        text += QStringLiteral(", fetched ") + formatTime(info.fetched);
    if (info.stale)
        text += QStringLiteral(", stale");
    return text;
}

} // namespace

// Why a currency has no rate after a conversion has tried to get one.
QString missingRateReason()
{
    const QDateTime table = Currency::lastConversionTableUpdate();
    if (table.isValid() && table.secsTo(QDateTime::currentDateTime()) <= 86400)
        return QStringLiteral("the exchange-rate table of %1 lists no rate for it").arg(formatTime(table));
    return downloadProblem();
}

int showRates()
{
    const Currency::RateInfo info = Currency::conversionTableInfo();
    if (info.hasRate)
        out() << "exchange rates of the cached table: " << describeRates(info) << Qt::endl;
    else if (Currency::lastConversionTableUpdate().isValid())
        return fail(QStringLiteral("the cached exchange-rate table cannot be read"));
    else
        out() << "no exchange-rate table is cached" << Qt::endl;
    return ExitOk;
}

// Downloads the table now (unless it is not a second old) and says what happened.
int syncRates()
{
    Currency::RefreshResult result;
    QEventLoop loop;
    Currency::refreshConversionTable(
        &loop,
        [&](const Currency::RefreshResult &r) {
            result = r;
            loop.quit();
        },
        std::chrono::seconds(0));
    loop.exec();
    const Currency::RateInfo info = Currency::conversionTableInfo();
    switch (result.status) {
    case Currency::RefreshStatus::Updated:
        out() << "exchange-rate table updated: " << describeRates(info) << Qt::endl;
        // A sync is for the runs after this one: rates that could not be
        // saved are no success.
        if (!result.saved)
            return fail(QStringLiteral("the exchange-rate table could not be saved; it is used by this run only"));
        return ExitOk;
    case Currency::RefreshStatus::UpToDate:
        out() << "exchange-rate table is up to date: " << describeRates(info) << Qt::endl;
        return ExitOk;
    case Currency::RefreshStatus::DownloadsOff:
    case Currency::RefreshStatus::NoNetwork:
        return fail(QStringLiteral("cannot update the exchange-rate table: %1").arg(downloadProblem()));
    case Currency::RefreshStatus::BadFeedAddress:
        return fail(QStringLiteral("cannot update the exchange-rate table: %1 is not an https URL")
                        .arg(QLatin1String(Tallimo::Names::ratesUrlVariable)));
    case Currency::RefreshStatus::NetworkError:
    case Currency::RefreshStatus::InvalidDocument:
        break;
    }
    return fail(QStringLiteral("cannot update the exchange-rate table: the download failed (%1)")
                    .arg(result.errorString));
}

// A note on standard error when a currency result comes from stale rates.
void noteStaleRates(const Value &from, const QList<Result> &results, int line)
{
    if (from.unit().category().id() != CurrencyCategory)
        return;
    for (const Result &parts : results) {
        const Value &result = parts.first();
        const Currency::RateInfo info = rateBehind(from.unit(), result.unit());
        if (info.stale && info.published.isValid() && !std::isnan(result.number())) {
            fail((line > 0 ? QStringLiteral("line %1: ").arg(line) : QString()) + ratesAge(info.published));
            return;
        }
    }
}

} // namespace TallimoCli
