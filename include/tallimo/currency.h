#ifndef TALLIMO_CURRENCY_H
#define TALLIMO_CURRENCY_H

#include <tallimo/tallimo_export.h>

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace Tallimo
{

class Unit;

/**
 * The exchange-rate table of the currency category.
 *
 * The floating currencies take their rates from the European Central Bank's
 * daily euro reference rates. The library downloads the document, keeps it in
 * a cache file of the application's data location
 * ("libtallimo/currency.xml" under QStandardPaths::AppDataLocation), and
 * refreshes it when the file is more than a day old. The euro and the
 * currencies whose euro rate is fixed by law convert without any table.
 *
 * By default a currency conversion that finds the table due downloads it
 * there and then, blocking its thread for at most one download deadline
 * (see downloadPolicy()). An application with an event loop can instead
 * refresh the table in the background with refreshConversionTable() and
 * tell its users how old a rate is with rateInfo().
 *
 * Each floating currency keeps its last good rate and the date it was
 * published. A document updates the currencies it lists with a usable rate;
 * one it omits, or lists with a rate that is not a positive number in range,
 * keeps its rate (a warning names it), which rateInfo() reports with its
 * date, and as stale once it is a day behind the document. A document with
 * no usable rate, or dated more than a day ahead of the clock, is refused
 * whole. When a download holds fewer rates than the table, the cache file
 * is written as the whole table, in the bank's shape.
 *
 * When a download fails, conversions go on with the last good rates (those
 * in memory, or else those of the cache file), which rateInfo() reports as
 * stale, and conversions do not try again for a few minutes. A currency that
 * has never had a rate converts to an invalid Value. A cache file that
 * cannot be read counts as none: the table is due.
 *
 * Setting the environment variable ORVEL5TALLIMO_NO_DOWNLOAD switches
 * downloads off whatever the policy; the cache file is then read as it is.
 * ORVEL5TALLIMO_RATES_URL replaces the feed's address with another https
 * address; a value that is set but not such an address switches downloads
 * off, with a warning.
 *
 * The table logs to the Qt logging category "orvel.tallimo", which shows
 * warnings and above unless enabled further: that downloads are off or that
 * no network is up is said once per process at the info level
 * (QT_LOGGING_RULES="orvel.tallimo.info=true" shows it). A currency
 * conversion without a rate gives a value whose Value::error() says why.
 */
class TALLIMO_EXPORT Currency
{
    Q_GADGET

public:
    /**
     * When the library may download the exchange-rate table.
     */
    enum class DownloadPolicy {
        /** A currency conversion that finds the table due downloads it, and
         *  waits for it (the default). */
        OnDemand,
        /** Conversions never download: they use the cached rates, however
         *  old, and the application calls refreshConversionTable(). */
        NotFromConversions,
        /** Nothing is ever downloaded; only the cache file is read. */
        NoNetwork,
    };
    Q_ENUM(DownloadPolicy)

    /**
     * Sets the download policy of the process. An application sets it once,
     * before its first currency conversion; it holds for every thread.
     */
    static void setDownloadPolicy(DownloadPolicy policy);
    /** The download policy of the process; OnDemand unless set. */
    static DownloadPolicy downloadPolicy();

    /**
     * How a refresh of the table ended.
     */
    enum class RefreshStatus {
        /** New rates were downloaded and are in use. */
        Updated,
        /** The table was younger than the age asked for: nothing downloaded. */
        UpToDate,
        /** The download policy or ORVEL5TALLIMO_NO_DOWNLOAD forbids downloads. */
        DownloadsOff,
        /** ORVEL5TALLIMO_RATES_URL is set but is not a usable https address. */
        BadFeedAddress,
        /** No network interface is up, or the process has no QCoreApplication. */
        NoNetwork,
        /** The download failed: a network or TLS error, a refused redirect,
         *  an HTTP status other than 200, or the deadline. */
        NetworkError,
        /** The reply was not a rate document of the bank's shape. */
        InvalidDocument,
    };
    Q_ENUM(RefreshStatus)

    /**
     * The outcome of refreshConversionTable().
     */
    struct RefreshResult {
        /** How the refresh ended. */
        RefreshStatus status = RefreshStatus::NoNetwork;
        /** With Updated: whether the cache file could be written. Rates that
         *  could not be saved are used all the same, and are not downloaded
         *  again in this process before a day has passed. */
        bool saved = false;
        /** What went wrong, in English, for a log; empty on success. */
        QString errorString;

        /** Whether new rates are in use. */
        bool updated() const { return status == RefreshStatus::Updated; }
    };

    /** What refreshConversionTable() calls when the refresh has ended. */
    using RefreshCallback = std::function<void(const RefreshResult &result)>;

    /**
     * Starts a refresh of the table and returns at once.
     *
     * When the table is older than @p maxAge (or missing, unreadable, dated
     * in the future, or not yet read in this process), the document is
     * downloaded on a thread of the library's own, which runs its event loop
     * whichever thread asked and however long that thread lives (it ends
     * with the QCoreApplication). Conversions on any thread go on meanwhile
     * with the rates they have, and see all of the new rates at once when
     * they are applied.
     *
     * @p done is called once, on the thread of @p context (of the
     * QCoreApplication when @p context is null), from that thread's event
     * loop, after the refresh has ended (never before this function
     * returns); it is not called when @p context is destroyed before. A
     * caller whose thread runs no event loop waits for its callback until it
     * runs one; nobody else waits for it. The refresh itself goes on without
     * it. A refresh asked for while another one is downloading shares its
     * download. The download ends after at most the download deadline
     * (15 seconds). Without a QCoreApplication, @p done is called before
     * this function returns, with NoNetwork.
     */
    static void refreshConversionTable(QObject *context, RefreshCallback done,
                                       std::chrono::seconds maxAge = std::chrono::seconds(86400));

    /**
     * Where a rate comes from.
     */
    struct RateInfo {
        /** Whether there is a rate at all (false for a floating currency
         *  that no table has listed, and for a unit that is not a currency). */
        bool hasRate = false;
        /** The rate never changes: the euro itself, and the currencies whose
         *  euro rate is fixed by law. No table is involved. */
        bool fixed = false;
        /** The date the bank published the rates (the date of the
         *  document); invalid for fixed rates and when there is no table. */
        QDate published;
        /** When the rates were downloaded (the cache file's time when they
         *  were read from there); invalid for fixed rates and when there is
         *  no table. */
        QDateTime fetched;
        /** The rates were fetched more than a day ago, or at a time in the
         *  future: they are due for a refresh, which has not happened (or
         *  has failed). */
        bool stale = false;
    };

    /**
     * The provenance of @p unit's rate, as the next conversion would use it.
     * Takes no network action; reads the cache file when this process has
     * read no table yet.
     */
    static RateInfo rateInfo(const Unit &unit);
    /**
     * The provenance of the table of floating rates in use (hasRate is true
     * when some rate is known). Takes no network action; reads the cache
     * file when this process has read no table yet.
     */
    static RateInfo conversionTableInfo();

    /**
     * The time of the cached rate table: the cache file's modification time,
     * whether or not the file was ever read successfully. An invalid
     * QDateTime when there is no cache file.
     */
    static QDateTime lastConversionTableUpdate();
};

} // namespace Tallimo

#endif
