// The exchange-rate table: when to refresh, applying a rate document to the
// floating currencies' multipliers, and what the table reports.

#include "currency/currency_p.h"

#include "core/logging_p.h"
#include "core/names_p.h"
#include "currency/cachefile_p.h"
#include "currency/sharedrefresh_p.h"

#include <tallimo/currency.h>
#include <tallimo/value.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>

#include <cmath>
#include <memory>
#include <utility>

namespace Tallimo
{


namespace
{
// The two process-wide locks, always taken in this order: the conversion
// lock around a conversion's sync step (download included), the table lock
// around a read of the cache file and around applying a table. No lock is
// held by an asynchronous download while it waits.
QMutex &conversionLock()
{
    static QMutex mutex;
    return mutex;
}

QMutex &tableLock()
{
    static QMutex mutex;
    return mutex;
}

// Set while this thread waits for a synchronous download. The nested event
// loop may deliver events that convert currency again on this thread; those
// must not wait for the conversion lock this thread holds. They convert with
// the multipliers as they are.
thread_local bool refreshingOnThisThread = false;

class RefreshingScope
{
public:
    RefreshingScope() { refreshingOnThisThread = true; }
    ~RefreshingScope() { refreshingOnThisThread = false; }
    RefreshingScope(const RefreshingScope &) = delete;
    RefreshingScope &operator=(const RefreshingScope &) = delete;
};

std::atomic<qint64> backOffMs{5 * 60 * 1000};
std::atomic<int> policy{int(Currency::DownloadPolicy::OnDemand)};
// When the last download failed (ms since the epoch, 0 for none):
// conversions do not download for the back-off time after it.
std::atomic<qint64> lastFailure{0};

// One day: a conversion refreshes a table older than this, and rates
// fetched longer ago are stale.
constexpr std::chrono::seconds conversionPeriod(86400);

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Whether a table fetched at `fetchedMs` (ms since the epoch) is due for a
// period of `maxAge`: older than it in whole seconds, or in the future.
bool dueAt(qint64 fetchedMs, std::chrono::seconds maxAge)
{
    const qint64 age = QDateTime::fromMSecsSinceEpoch(fetchedMs, Qt::UTC).secsTo(QDateTime::currentDateTimeUtc());
    return age < 0 || maxAge.count() < age;
}

bool downloadsSwitchedOff()
{
    return qEnvironmentVariableIsSet(CurrencyTable::noDownloadVariable)
        || policy.load() == int(Currency::DownloadPolicy::NoNetwork);
}

// How the last refresh of the process ended (a Currency::RefreshStatus; -1
// before the first): what a currency without a rate gives as its reason.
std::atomic<int> lastStatus{-1};

// That no download can be made (downloads off, no network) is what many
// applications expect: the first time in the process it is logged at the
// info level, every later time at the debug level only.
std::atomic<bool> toldNoNetwork{false};

void logNoNetwork()
{
    if (!toldNoNetwork.exchange(true))
        qCInfo(TALLIMO_LOG) << LogText::noNetwork;
    else
        qCDebug(TALLIMO_LOG) << LogText::noNetwork;
}

Currency::RefreshResult result(Currency::RefreshStatus status, const QString &error = QString())
{
    lastStatus.store(int(status));
    Currency::RefreshResult r;
    r.status = status;
    r.errorString = error;
    return r;
}

// Whether an asynchronous download is under way.
bool asynchronousDownloadRunning()
{
    return SharedRefresh::running();
}

} // namespace

int CurrencyTable::lastRefreshStatus()
{
    return lastStatus.load();
}

std::chrono::milliseconds CurrencyTable::backOff()
{
    return std::chrono::milliseconds(backOffMs.load());
}

void CurrencyTable::setBackOff(std::chrono::milliseconds backOff)
{
    backOffMs.store(backOff.count());
}

CurrencyCategoryPrivate::CurrencyCategoryPrivate(CategoryId id, const QString &name, const QString &description)
    : UnitCategoryPrivate(id, name, description)
{
}

UnitCategoryPrivate *CurrencyCategoryPrivate::create(CategoryId id, const QString &name, const QString &description)
{
    return new CurrencyCategoryPrivate(id, name, description);
}

void CurrencyCategoryPrivate::addFloating(const Unit &unit)
{
    m_floatingByCode.insert(unit.symbol(), unit);
}

void CurrencyCategoryPrivate::addFloatingUnits()
{
    for (const Unit &unit : qAsConst(units)) {
        if (std::isnan(Internal::Access::data(unit)->multiplier()))
            addFloating(unit);
    }
}

Value CurrencyCategoryPrivate::convert(const Value &value, const Unit &to)
{
    if (!refreshingOnThisThread) {
        QMutexLocker lock(&conversionLock());
        refresh(conversionPeriod, true);
    }
    return withOneTable([&] { return UnitCategoryPrivate::convert(value, to); });
}

template<typename Read>
auto CurrencyCategoryPrivate::withOneTable(Read read) const -> decltype(read())
{
    // The multipliers of one table: a conversion that overlapped with a
    // table being applied is made again.
    for (;;) {
        const quint32 before = m_sequence.load(std::memory_order_acquire);
        if (before & 1) {
            QThread::yieldCurrentThread();
            continue;
        }
        auto converted = read();
        std::atomic_thread_fence(std::memory_order_acquire);
        if (m_sequence.load(std::memory_order_relaxed) == before)
            return converted;
    }
}

qreal CurrencyCategoryPrivate::convertNumber(const UnitPrivate *from, const UnitPrivate *to, qreal number) const
{
    return withOneTable([&] { return UnitCategoryPrivate::convertNumber(from, to, number); });
}

void CurrencyCategoryPrivate::prepareConversion()
{
    loadCacheIfUnloaded();
}

bool CurrencyCategoryPrivate::hasOnlineConversionTable() const
{
    return true;
}

void CurrencyCategoryPrivate::syncConversionTable(std::chrono::seconds maxAge)
{
    // Asked again from inside this thread's own download: that download is the answer.
    if (refreshingOnThisThread)
        return;
    refresh(maxAge, false);
}

bool CurrencyCategoryPrivate::prepareRefresh(std::chrono::seconds maxAge, bool fromConversion,
                                             Currency::RefreshResult *outcome, QUrl *url)
{
    const QString cachePath = conversionTableCachePath();
    qint64 modified = 0;
    bool due = !CurrencyTable::modificationTime(cachePath, &modified) || dueAt(modified, maxAge);
    // A download that could not be saved counts as fetched for the process.
    const qint64 unsaved = m_unsavedFetch.load();
    if (due && unsaved != 0 && !dueAt(unsaved, maxAge))
        due = false;

    // Whether the cache file was just read, and found unreadable.
    bool cacheRead = false;
    if (!due) {
        loadCacheIfUnloaded();
        if (conversionTableLoaded.load()) {
            *outcome = result(Currency::RefreshStatus::UpToDate);
            return true;
        }
        // An unreadable cache is no cache, however fresh: the table is due.
        qCWarning(TALLIMO_LOG).noquote() << LogText::unreadableCache << QDir::toNativeSeparators(cachePath);
        due = true;
        cacheRead = true;
    }
    const auto readCache = [&] {
        if (cacheRead)
            return;
        QMutexLocker lock(&tableLock());
        readCacheFile(cachePath);
    };
    const auto loadIfUnloaded = [&] {
        if (!cacheRead)
            loadCacheIfUnloaded();
    };

    qCDebug(TALLIMO_LOG) << LogText::syncStarted;
    if (downloadsSwitchedOff()) {
        logNoNetwork();
        // Whatever the cache file holds now, stale or not.
        readCache();
        *outcome = result(Currency::RefreshStatus::DownloadsOff, QStringLiteral("downloads are switched off"));
        return true;
    }
    if (fromConversion) {
        // Conversions go on with the rates there are: when the application
        // refreshes the table itself, while its refresh runs, and for a while
        // after a failed download.
        if (policy.load() == int(Currency::DownloadPolicy::NotFromConversions)) {
            loadIfUnloaded();
            *outcome = result(Currency::RefreshStatus::DownloadsOff,
                              QStringLiteral("conversions do not download"));
            return true;
        }
        const qint64 failed = lastFailure.load();
        if ((failed != 0 && nowMs() - failed < CurrencyTable::backOff().count()) || asynchronousDownloadRunning()) {
            loadIfUnloaded();
            *outcome = result(Currency::RefreshStatus::NetworkError,
                              QStringLiteral("waiting after a failed download, or for the one under way"));
            return true;
        }
    }
    *url = CurrencyTable::ratesUrl();
    if (!url->isValid()) {
        loadIfUnloaded();
        *outcome = result(Currency::RefreshStatus::BadFeedAddress,
                          QStringLiteral("%1 is not an https URL").arg(QLatin1String(CurrencyTable::ratesUrlVariable)));
        return true;
    }
    // A download waits in an event loop, which needs an application object.
    if (!QCoreApplication::instance() || !CurrencyTable::hasNetworkInterface()) {
        logNoNetwork();
        readCache();
        *outcome = result(Currency::RefreshStatus::NoNetwork, QStringLiteral("no network interface is up"));
        return true;
    }
    return false;
}

Currency::RefreshResult CurrencyCategoryPrivate::refresh(std::chrono::seconds maxAge, bool fromConversion)
{
    Currency::RefreshResult outcome;
    QUrl url;
    if (prepareRefresh(maxAge, fromConversion, &outcome, &url))
        return outcome;
    DownloadOutcome download;
    {
        const RefreshingScope refreshing;
        download = CurrencyTable::downloadNow(url);
    }
    return finishDownload(download);
}

Currency::RefreshResult CurrencyCategoryPrivate::finishDownload(const DownloadOutcome &download)
{
    Currency::RefreshResult outcome;
    RateDocument document;
    if (!download.ok) {
        qCCritical(TALLIMO_LOG).noquote() << LogText::networkError << download.error;
        outcome = result(Currency::RefreshStatus::NetworkError, download.error);
    } else {
        document = parseRateDocument(download.body);
        if (!document.valid) {
            qCCritical(TALLIMO_LOG) << LogText::unparsable;
            outcome = result(Currency::RefreshStatus::InvalidDocument, document.error);
        }
    }
    if (!document.valid) {
        // The last good rates stay in use (those in memory, or else the
        // cache file's), and conversions wait a while before trying again.
        lastFailure.store(nowMs());
        loadCacheIfUnloaded();
        return outcome;
    }

    lastFailure.store(0);
    const QString cachePath = conversionTableCachePath();
    QMutexLocker lock(&tableLock());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    apply(document, now);
    // The cache is never poorer than the table: a document that lacks some
    // of the table's rates is saved as the whole table, in the same shape.
    const QByteArray content =
        document.rates.size() < m_rates.size() ? writeRateDocument(tableEntries()) : download.body;
    // The new file replaces the old one only at commit, so a reader never
    // sees half a document.
    QDir().mkpath(QFileInfo(cachePath).absolutePath());
    QSaveFile file(cachePath);
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
    if (saved) {
        m_unsavedFetch.store(0);
        qCInfo(TALLIMO_LOG) << LogText::obtained;
    } else {
        // Used all the same, and not downloaded again before the period passes.
        m_unsavedFetch.store(now.toMSecsSinceEpoch());
        qCWarning(TALLIMO_LOG).noquote() << LogText::notSaved
                                         << QDir::toNativeSeparators(cachePath) + QLatin1Char(':')
                                         << file.errorString();
    }
    outcome = result(Currency::RefreshStatus::Updated);
    outcome.saved = saved;
    return outcome;
}

void CurrencyCategoryPrivate::loadCacheIfUnloaded()
{
    if (conversionTableLoaded.load())
        return;
    QMutexLocker lock(&tableLock());
    if (!conversionTableLoaded.load())
        readCacheFile(conversionTableCachePath());
}

bool CurrencyCategoryPrivate::readCacheFile(const QString &cachePath)
{
    QByteArray content;
    qint64 modified = 0;
    if (!CurrencyTable::readRegularFile(cachePath, &content, &modified)) {
        // No cache: nothing changes. The rates in memory, if any, stay.
        conversionTableLoaded.store(true);
        return false;
    }
    const RateDocument document = parseRateDocument(content);
    if (!document.valid) {
        qCCritical(TALLIMO_LOG) << LogText::unparsable;
        conversionTableLoaded.store(false);
        return false;
    }
    apply(document, QDateTime::fromMSecsSinceEpoch(modified, Qt::UTC));
    return true;
}

void CurrencyCategoryPrivate::apply(const RateDocument &document, const QDateTime &fetched)
{
    // A document updates the currencies it lists with a usable rate; every
    // other one keeps its last good rate and the date of it. Fixed rates are
    // never touched.
    QHash<const UnitPrivate *, const RateEntry *> listed;
    for (const RateEntry &entry : document.rates)
        listed.insert(Internal::Access::data(entry.unit), &entry);
    const quint32 sequence = m_sequence.load(std::memory_order_relaxed);
    m_sequence.store(sequence + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    for (const RateEntry &entry : document.rates)
        Internal::Access::setMultiplier(entry.unit, 1.0 / entry.rate);
    m_sequence.store(sequence + 2, std::memory_order_release);

    for (const RateEntry &entry : document.rates) {
        m_rates.insert(Internal::Access::data(entry.unit), RateRecord{entry.rate, entry.published, fetched});
        qCDebug(TALLIMO_LOG) << LogText::rateUpdated << entry.unit.description() << entry.rate;
    }
    for (const Unit &unit : tableUnits()) {
        const auto kept = m_rates.constFind(Internal::Access::data(unit));
        if (kept != m_rates.constEnd() && !listed.contains(kept.key()))
            qCWarning(TALLIMO_LOG).noquote() << LogText::rateKept << unit.symbol()
                                             << QStringLiteral("of") << kept->published.toString(Qt::ISODate);
    }
    m_published = document.published;
    m_fetched = fetched;
    conversionTableLoaded.store(true);
}

QList<Unit> CurrencyCategoryPrivate::tableUnits() const
{
    QList<Unit> floating;
    for (const Unit &unit : units) {
        if (isFloating(unit))
            floating.append(unit);
    }
    return floating;
}

QVector<RateEntry> CurrencyCategoryPrivate::tableEntries() const
{
    QVector<RateEntry> entries;
    for (const Unit &unit : tableUnits()) {
        const auto record = m_rates.constFind(Internal::Access::data(unit));
        if (record != m_rates.constEnd())
            entries.append(RateEntry{unit, record->rate, record->published});
    }
    return entries;
}

bool CurrencyCategoryPrivate::isStale(const RateRecord &record) const
{
    return (record.fetched.isValid() && dueAt(record.fetched.toMSecsSinceEpoch(), conversionPeriod))
        || record.published.daysTo(m_published) > 1;
}

Currency::RateInfo CurrencyCategoryPrivate::tableInfo()
{
    loadCacheIfUnloaded();
    Currency::RateInfo info;
    QMutexLocker lock(&tableLock());
    info.hasRate = !m_rates.isEmpty();
    if (!info.hasRate)
        return info;
    info.published = m_published;
    info.fetched = m_fetched;
    info.stale = m_fetched.isValid() && dueAt(m_fetched.toMSecsSinceEpoch(), conversionPeriod);
    return info;
}

void CurrencyCategoryPrivate::forgetState()
{
    QMutexLocker lock(&tableLock());
    m_rates.clear();
    m_published = QDate();
    m_fetched = QDateTime();
    m_unsavedFetch.store(0);
    conversionTableLoaded.store(false);
    lastFailure.store(0);
    lastStatus.store(-1);
    toldNoNetwork.store(false);
    CurrencyTable::forgetWarnedUrl();
}

void Currency::setDownloadPolicy(DownloadPolicy downloadPolicy)
{
    policy.store(int(downloadPolicy));
}

Currency::DownloadPolicy Currency::downloadPolicy()
{
    return DownloadPolicy(policy.load());
}

void CurrencyCategoryPrivate::refreshAsync(QObject *context, Currency::RefreshCallback done, std::chrono::seconds maxAge)
{
    CurrencyCategoryPrivate *table = this;
    if (!QCoreApplication::instance()) {
        // No event loop can run a download, nor deliver a result later.
        if (done)
            done(result(Currency::RefreshStatus::NoNetwork, QStringLiteral("no QCoreApplication")));
        return;
    }
    Currency::RefreshResult immediate;
    QUrl url;
    if (table->prepareRefresh(maxAge, false, &immediate, &url))
        SharedRefresh::deliver(context, std::move(done), immediate);
    else
        SharedRefresh::join(table, url, context, std::move(done));
}

Currency::RateInfo CurrencyCategoryPrivate::rateInfo(const Unit &unit)
{
    Currency::RateInfo info;
    if (!isFloating(unit)) {
        info.hasRate = true;
        info.fixed = true;
        return info;
    }
    loadCacheIfUnloaded();
    QMutexLocker lock(&tableLock());
    const auto record = m_rates.constFind(Internal::Access::data(unit));
    if (record == m_rates.constEnd())
        return info;
    info.hasRate = true;
    info.published = record->published;
    info.fetched = record->fetched;
    info.stale = isStale(*record);
    return info;
}

QDateTime Currency::lastConversionTableUpdate()
{
    const QString cachePath = CurrencyCategoryPrivate::conversionTableCachePath();
    qint64 modified = 0;
    if (!CurrencyTable::modificationTime(cachePath, &modified)) {
        qCDebug(TALLIMO_LOG) << LogText::noCacheFile << cachePath;
        return QDateTime();
    }
    return QFileInfo(cachePath).lastModified();
}

} // namespace Tallimo

