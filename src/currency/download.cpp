#include "currency/download_p.h"

#include "core/logging_p.h"
#include "core/names_p.h"

#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

#ifndef TALLIMO_RATES_URL
#error "TALLIMO_RATES_URL, the default feed address, is defined by the build (CMakeLists.txt)"
#endif

namespace Tallimo
{

namespace
{
std::atomic<qint64> downloadTimeoutMs{30000};
std::atomic<qint64> downloadDeadlineMs{15000};
// Warned-about values of the feed address variable, so that each is told once.
QMutex warnedMutex;
QString warnedUrl;
bool hasWarnedUrl = false;
} // namespace

QUrl CurrencyTable::ratesUrl()
{
    if (!qEnvironmentVariableIsSet(ratesUrlVariable))
        return QUrl(QStringLiteral(TALLIMO_RATES_URL));
    const QString text = qEnvironmentVariable(ratesUrlVariable);
    const QUrl url(text, QUrl::StrictMode);
    // Rates decide amounts of money: they come over verified TLS or not at all.
    if (url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty())
        return url;
    QMutexLocker lock(&warnedMutex);
    if (!hasWarnedUrl || warnedUrl != text) {
        hasWarnedUrl = true;
        warnedUrl = text;
        qCWarning(TALLIMO_LOG) << LogText::badFeedAddress << ratesUrlVariable
                               << LogText::notHttps << text;
    }
    return QUrl();
}

void CurrencyTable::forgetWarnedUrl()
{
    QMutexLocker lock(&warnedMutex);
    hasWarnedUrl = false;
}

std::chrono::milliseconds CurrencyTable::downloadTimeout()
{
    return std::chrono::milliseconds(downloadTimeoutMs.load());
}

void CurrencyTable::setDownloadTimeout(std::chrono::milliseconds timeout)
{
    downloadTimeoutMs.store(timeout.count());
}

std::chrono::milliseconds CurrencyTable::downloadDeadline()
{
    return std::chrono::milliseconds(downloadDeadlineMs.load());
}

void CurrencyTable::setDownloadDeadline(std::chrono::milliseconds deadline)
{
    downloadDeadlineMs.store(deadline.count());
}

bool CurrencyTable::hasNetworkInterface()
{
    const NetworkModule *module = networkModule();
    return module && module->hasNetworkInterface();
}

DownloadJob::DownloadJob(const QUrl &url)
    : m_url(url)
{
}

void DownloadJob::start()
{
    const QUrl &url = m_url;
    if (const NetworkModule *module = CurrencyTable::networkModule()) {
        DownloadLimits limits;
        limits.transferTimeoutMs = downloadTimeoutMs.load();
        limits.deadlineMs = downloadDeadlineMs.load();
        limits.maximumSize = CurrencyTable::maximumDownloadSize;
        limits.maximumHeaderSize = CurrencyTable::maximumHeaderSize;
        limits.maximumHeaderLines = CurrencyTable::maximumHeaderLines;
        m_transfer = module->startDownload(this, url, limits, [this](const DownloadOutcome &outcome) { finish(outcome); });
        return;
    }
    // Ends as a download that fails at once would, from the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            DownloadOutcome outcome;
            outcome.error = QStringLiteral("no network module");
            finish(outcome);
        },
        Qt::QueuedConnection);
}

DownloadJob::~DownloadJob()
{
    // The transfer goes first, while what it reports to is still whole.
    delete m_transfer;
}

void DownloadJob::finish(const DownloadOutcome &outcome)
{
    if (m_done)
        return;
    m_done = true;
    m_outcome = outcome;
    Q_EMIT done();
}

DownloadOutcome CurrencyTable::downloadNow(const QUrl &url)
{
    // Declared in this order so that the job (and with it the reply) goes
    // before the loop.
    QEventLoop loop;
    DownloadJob job(url);
    QObject::connect(&job, &DownloadJob::done, &loop, &QEventLoop::quit);
    job.start();
    if (!job.isDone())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.outcome();
}

} // namespace Tallimo
