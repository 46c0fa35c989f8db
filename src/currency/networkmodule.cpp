// The network module (currency/networkmodule_p.h): the download of the rate
// document with Qt Network, and the check for a network interface.

#include "currency/networkmodule_p.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <utility>

#ifndef TALLIMO_NETWORK_MODULE_BUILD
#error "TALLIMO_NETWORK_MODULE_BUILD, the build the module belongs to, is defined by the build (src/CMakeLists.txt)"
#endif

namespace Tallimo
{
namespace
{

bool hasNetworkInterface()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

// One download of the feed on the thread of its parent. It ends at the
// first of: the reply finishing, no data moving for the transfer time-out,
// the overall deadline, or a body over the size limit.
class Transfer : public QObject
{
public:
    Transfer(QObject *parent, const QUrl &url, const DownloadLimits &limits,
             std::function<void(const DownloadOutcome &)> finished)
        : QObject(parent)
        , m_finished(std::move(finished))
    {
        QNetworkRequest request(url);
        request.setTransferTimeout(static_cast<int>(limits.transferTimeoutMs));
        // Redirects are followed only to https (the feed address is https),
        // five at most: the network module refuses the hop that reaches its
        // maximum, so the maximum is one more.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(6);
        m_reply = m_manager.get(request);

        const qint64 maximumSize = limits.maximumSize;
        const auto limitSize = [this, maximumSize](qint64 received, qint64 total) {
            if (received > maximumSize || total > maximumSize)
                m_reply->abort();
        };
        connect(m_reply, &QNetworkReply::downloadProgress, this, limitSize);
        connect(m_reply, &QNetworkReply::readyRead, this, [this, limitSize] { limitSize(m_reply->bytesAvailable(), -1); });
        connect(m_reply, &QNetworkReply::finished, this, &Transfer::onFinished);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            m_deadlinePassed = true;
            m_reply->abort();
        });
        m_deadline.start(static_cast<int>(limits.deadlineMs));
    }

private:
    void onFinished()
    {
        if (m_done)
            return;
        m_done = true;
        m_deadline.stop();
        DownloadOutcome outcome;
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_reply->error() != QNetworkReply::NoError) {
            QDebug(&outcome.error).nospace() << m_reply->error();
            if (m_deadlinePassed)
                outcome.error += QLatin1String(" (deadline passed)");
        } else if (status != 200) {
            outcome.error = QStringLiteral("HTTP status %1").arg(status);
        } else {
            outcome.ok = true;
            outcome.body = m_reply->readAll();
        }
        m_finished(outcome);
    }

    std::function<void(const DownloadOutcome &)> m_finished;
    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply = nullptr;
    QTimer m_deadline;
    bool m_deadlinePassed = false;
    bool m_done = false;
};

QObject *startDownload(QObject *parent, const QUrl &url, const DownloadLimits &limits,
                       std::function<void(const DownloadOutcome &)> finished)
{
    return new Transfer(parent, url, limits, std::move(finished));
}

const NetworkModule module{TALLIMO_NETWORK_MODULE_BUILD, hasNetworkInterface, startDownload};

} // namespace
} // namespace Tallimo

const Tallimo::NetworkModule *tallimo_network_module()
{
    return &Tallimo::module;
}
