#ifndef TALLIMO_DOWNLOAD_P_H
#define TALLIMO_DOWNLOAD_P_H

// Downloading the rate document: the feed address, the time limits, and the
// download object, synchronous (in a nested event loop) or not.

#include "core/names_p.h"

#include <tallimo/currency.h>

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

namespace Tallimo
{

// How one download ended: the body of a 200 reply, or what went wrong.
struct DownloadOutcome {
    bool ok = false;
    QByteArray body;
    QString error; // the network error's name, or the HTTP status
};

namespace CurrencyTable
{
// The environment variable that switches downloads off, whatever its value.
constexpr const char *noDownloadVariable = Names::noDownloadVariable;
// The environment variable that replaces the built-in feed address (https only).
constexpr const char *ratesUrlVariable = Names::ratesUrlVariable;

// A download ends after this many bytes of body; a larger one is a network error.
constexpr qint64 maximumDownloadSize = 1024 * 1024;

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

// Downloads `url` on this thread, waiting in a nested event loop.
DownloadOutcome downloadNow(const QUrl &url);
} // namespace CurrencyTable

// One download of the feed on the thread that creates it. It ends at the
// first of: the reply finishing, no data moving for the transfer time-out,
// the overall deadline, or a body over the size limit.
class DownloadJob : public QObject
{
    Q_OBJECT
public:
    explicit DownloadJob(const QUrl &url)
    {
        QNetworkRequest request(url);
        request.setTransferTimeout(static_cast<int>(CurrencyTable::downloadTimeout().count()));
        // Redirects are followed only to https (the feed address is https),
        // five at most: the network module refuses the hop that reaches its
        // maximum, so the maximum is one more.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(6);
        m_reply = m_manager.get(request);

        const auto limitSize = [this](qint64 received, qint64 total) {
            if (received > CurrencyTable::maximumDownloadSize || total > CurrencyTable::maximumDownloadSize)
                m_reply->abort();
        };
        connect(m_reply, &QNetworkReply::downloadProgress, this, limitSize);
        connect(m_reply, &QNetworkReply::readyRead, this, [this, limitSize] { limitSize(m_reply->bytesAvailable(), -1); });
        connect(m_reply, &QNetworkReply::finished, this, &DownloadJob::onFinished);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            m_deadlinePassed = true;
            m_reply->abort();
        });
        m_deadline.start(static_cast<int>(CurrencyTable::downloadDeadline().count()));
    }

    bool isDone() const { return m_done; }
    // What the refresh made of it, for whoever shares an asynchronous job.
    const std::shared_ptr<Currency::RefreshResult> result = std::make_shared<Currency::RefreshResult>();
    const DownloadOutcome &outcome() const { return m_outcome; }

Q_SIGNALS:
    void done();
    // An asynchronous job's result has been taken into the table.
    void applied();

private:
    void onFinished()
    {
        if (m_done)
            return;
        m_done = true;
        m_deadline.stop();
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_reply->error() != QNetworkReply::NoError) {
            QDebug(&m_outcome.error).nospace() << m_reply->error();
            if (m_deadlinePassed)
                m_outcome.error += QLatin1String(" (deadline passed)");
        } else if (status != 200) {
            m_outcome.error = QStringLiteral("HTTP status %1").arg(status);
        } else {
            m_outcome.ok = true;
            m_outcome.body = m_reply->readAll();
        }
        Q_EMIT done();
    }

    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply = nullptr;
    QTimer m_deadline;
    bool m_deadlinePassed = false;
    bool m_done = false;
    DownloadOutcome m_outcome;
};


} // namespace Tallimo

#endif
