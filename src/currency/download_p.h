#ifndef TALLIMO_DOWNLOAD_P_H
#define TALLIMO_DOWNLOAD_P_H

// Downloading the rate document: the feed address, the time limits, and the
// download object, synchronous (in a nested event loop) or not. The network
// work itself is the network module's (currency/networkmodule_p.h).

#include "core/names_p.h"
#include "currency/networkmodule_p.h"

#include <tallimo/currency.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

namespace Tallimo
{

namespace CurrencyTable
{
// The environment variable that switches downloads off, whatever its value.
constexpr const char *noDownloadVariable = Names::noDownloadVariable;
// The environment variable that replaces the built-in feed address (https only).
constexpr const char *ratesUrlVariable = Names::ratesUrlVariable;

// A download ends after this many bytes of body; a larger one is a network error.
constexpr qint64 maximumDownloadSize = 1024 * 1024;
// A response's headers take at most this many bytes, all lines together
// (the status line included), in at most this many lines; more is a
// network error.
constexpr qint64 maximumHeaderSize = 64 * 1024;
constexpr int maximumHeaderLines = 100;

// The feed address: the one the library was built with, or the
// environment's when it is set; an invalid QUrl when the environment's is
// not an https URL (warned about once per value).
QUrl ratesUrl();
// Forgets which values of the feed address variable were warned about.
void forgetWarnedUrl();

// A download ends when no data has moved for this long (30 seconds unless
// changed), and in any case after the deadline (15 seconds from the
// request unless changed). Only the tests change them.
std::chrono::milliseconds downloadTimeout();
void setDownloadTimeout(std::chrono::milliseconds timeout);
std::chrono::milliseconds downloadDeadline();
void setDownloadDeadline(std::chrono::milliseconds deadline);

// The network module, loaded at the first call (currency/networkloader.cpp);
// null, with a warning logged once, when it cannot be loaded.
const NetworkModule *networkModule();
// Whether some network interface other than loopback is up (false without
// the network module).
bool hasNetworkInterface();

// Downloads `url` on this thread, waiting in a nested event loop.
DownloadOutcome downloadNow(const QUrl &url);
} // namespace CurrencyTable

// One download of the feed on the thread that starts it. It ends at the
// first of: the reply finishing, no data moving for the transfer time-out,
// the overall deadline, or a body over the size limit.
class DownloadJob : public QObject
{
    Q_OBJECT
public:
    explicit DownloadJob(const QUrl &url);
    ~DownloadJob() override;

    // Starts the download on the job's thread; done() follows from its
    // event loop.
    void start();

    bool isDone() const { return m_done; }
    const DownloadOutcome &outcome() const { return m_outcome; }

Q_SIGNALS:
    void done();

private:
    void finish(const DownloadOutcome &outcome);

    QUrl m_url;
    QObject *m_transfer = nullptr; // the network module's download, a child
    bool m_done = false;
    DownloadOutcome m_outcome;
};


} // namespace Tallimo

#endif
