// The network module (currency/networkmodule_p.h): the download of the rate
// document over Qt Network's TLS socket, and the check for a network
// interface.

#include "currency/networkmodule_p.h"

#include <QDebug>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QObject>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

#ifndef TALLIMO_NETWORK_MODULE_BUILD
#error "TALLIMO_NETWORK_MODULE_BUILD, the build the module belongs to, is defined by the build (src/CMakeLists.txt)"
#endif

namespace Tallimo
{
namespace
{

// An interface that is up can still have no route to the feed, so true means that a download is
// worth trying, not that it will succeed.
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

// The name of a network error as the failure reports it:
// "QNetworkReply::ContentNotFoundError".
QString errorName(QNetworkReply::NetworkError error)
{
    // QDebug prints the enumerator's name because NetworkError is registered with Qt's meta-object
    // system; nospace() keeps out the separator that would otherwise follow it.
    QString name;
    QDebug(&name).nospace() << error;
    return name;
}

// The network error of an HTTP error status, as Qt Network names them.
QNetworkReply::NetworkError statusError(int status)
{
    switch (status) {
    case 400: return QNetworkReply::ProtocolInvalidOperationError;
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 407: return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 418: return QNetworkReply::ProtocolInvalidOperationError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    // Called for codes from 400 up, so an unlisted 402 becomes UnknownContentError and an unlisted
    // 502 UnknownServerError.
    default: return status < 500 ? QNetworkReply::UnknownContentError : QNetworkReply::UnknownServerError;
    }
}

// The network error of a socket error.
QNetworkReply::NetworkError socketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError: return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError: return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyNotFoundError: return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyAuthenticationRequiredError: return QNetworkReply::ProxyAuthenticationRequiredError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

// Redirects followed, to https only (the feed address is https); the next
// one is an error.
constexpr int maximumRedirects = 5;
// A chunk-size line is a few hex digits and perhaps an extension.
constexpr int maximumChunkLine = 1024;

// One HTTPS GET of the feed on the thread of its parent, over a socket of
// its own, so that every part of the response is bounded: the headers by
// size and number of lines, the body by size. It ends at the first of: the
// response read, an error, no data moving for the transfer time-out, the
// overall deadline, or a limit passed.
class Transfer : public QObject
{
public:
    // Nothing is reported from inside the constructor: both timers and the queued request need the
    // event loop. DownloadJob::start() has therefore stored the returned pointer before its
    // callback can run. Destroying the transfer early drops the queued request, and the callback
    // is then not called.
    Transfer(QObject *parent, const QUrl &url, const DownloadLimits &limits,
             std::function<void(const DownloadOutcome &)> finished)
        : QObject(parent)
        , m_limits(limits)
        , m_finished(std::move(finished))
    {
        m_idle.setSingleShot(true);
        connect(&m_idle, &QTimer::timeout, this, [this] { fail(QNetworkReply::OperationCanceledError); });
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this,
                [this] { fail(QNetworkReply::OperationCanceledError, QStringLiteral("deadline passed")); });
        // Started once and left alone by request(), so the first address and all redirects share
        // one deadline, whereas m_idle starts again with each piece of data.
        m_deadline.start(static_cast<int>(limits.deadlineMs));
        // From the event loop, as a reply's signals would come.
        QMetaObject::invokeMethod(this, [this, url] { request(url); }, Qt::QueuedConnection);
    }

private:
    // The usual path is Headers, then either Body or a cycle of ChunkSize, ChunkData and ChunkEnd
    // that a chunk of size zero leaves for Trailers. An interim response keeps the state at
    // Headers.
    enum class Reading { Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers };

    // Runs once for the feed address and once more for each redirect followed. It resets all that
    // belongs to one response; m_redirects and m_deadline belong to the whole transfer and are
    // kept.
    void request(const QUrl &url)
    {
        // The deadline may have ended the transfer while this call was waiting in the event queue.
        if (m_done)
            return;
        if (m_socket) {
            // Disconnecting comes before abort(), which can emit disconnected(): closed() would
            // take that for the end of the new response and fail the transfer.
            m_socket->disconnect(this);
            m_socket->abort();
            m_socket->deleteLater();
        }
        m_url = url;
        m_buffer.clear();
        m_body.clear();
        m_reading = Reading::Headers;
        m_head.clear();
        m_headerSize = 0;
        m_headerLines = 0;
        m_length = -1;
        m_chunked = false;
        m_socket = new QSslSocket(this);
        // The request is written after the TLS handshake, so nothing of it travels unencrypted.
        connect(m_socket, &QSslSocket::encrypted, this, [this] {
            progress();
            QByteArray path = m_url.path(QUrl::FullyEncoded).toLatin1();
            if (path.isEmpty())
                path = "/";
            if (m_url.hasQuery())
                path += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
            QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
            // port() is -1 when the address names none, and the Host header then leaves it out;
            // port 8443 is added as ":8443".
            if (m_url.port() != -1)
                host += ':' + QByteArray::number(m_url.port());
            // The headers ask for what the parser can handle: "identity" because nothing here
            // decompresses a body, and "close" because each socket serves one request. An HTTP/1.1
            // server may still answer in chunks.
            m_socket->write("GET " + path + " HTTP/1.1\r\nHost: " + host
                            + "\r\nUser-Agent: tallimo\r\nAccept: application/xml, text/xml\r\n"
                              "Accept-Encoding: identity\r\nConnection: close\r\n\r\n");
        });
        connect(m_socket, &QSslSocket::readyRead, this, &Transfer::read);
        connect(m_socket, &QSslSocket::disconnected, this, &Transfer::closed);
        connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            // After the handshake a close by the server can be the regular end of a body without a
            // length, so closed() decides. Before it, no response can have come, and the close is
            // an error.
            if (error == QAbstractSocket::RemoteHostClosedError && m_socket->isEncrypted())
                closed();
            else
                fail(socketError(error));
        });
        // The idle timer starts before connecting, so that the name lookup, the connection and the
        // handshake are under the transfer time-out too.
        progress();
        // A client QSslSocket verifies the server's certificate by default and drops the
        // connection on a TLS error unless told to ignore it. Keep it so: no slot here may call
        // ignoreSslErrors().
        m_socket->connectToHostEncrypted(m_url.host(), quint16(m_url.port(443)));
    }

    // Data moved: the transfer time-out starts again.
    void progress() { m_idle.start(static_cast<int>(m_limits.transferTimeoutMs)); }

    void read()
    {
        char chunk[16384];
        // parse() can end the transfer, which aborts the socket, so m_done is tested again before
        // each piece. Parsing after every 16 KB lets the limits act before more is read.
        while (!m_done && m_socket && m_socket->bytesAvailable() > 0) {
            const qint64 n = m_socket->read(chunk, sizeof chunk);
            if (n <= 0)
                break;
            progress();
            m_buffer.append(chunk, int(n));
            parse();
        }
    }

    // Takes what the buffer holds as far as it goes.
    void parse()
    {
        // In this loop "continue" goes on with the bytes left in the buffer, perhaps in a new
        // state, and "return" waits for more data or leaves a finished transfer. Pieces may be cut
        // anywhere, even between the CR and LF of a line end.
        for (;;) {
            if (m_done)
                return;
            switch (m_reading) {
            case Reading::Headers:
            case Reading::Trailers: {
                const int end = m_buffer.indexOf("\r\n");
                if (end < 0) {
                    // An unfinished line counts as well; otherwise a line that never ends could
                    // grow the buffer past the limit.
                    if (m_headerSize + m_buffer.size() > m_limits.maximumHeaderSize)
                        return failHeaders();
                    return;
                }
                m_headerSize += end + 2;
                if (m_headerSize > m_limits.maximumHeaderSize)
                    return failHeaders();
                // The blank line that ends the headers is counted too: with a limit of 100, a
                // status line, 98 headers and the blank line just pass.
                if (++m_headerLines > m_limits.maximumHeaderLines)
                    return failLines();
                const QByteArray line = m_buffer.left(end);
                m_buffer.remove(0, end + 2);
                // Trailer lines are counted against the limits but their content is dropped; the
                // blank line after them completes the body.
                if (m_reading == Reading::Trailers) {
                    if (line.isEmpty())
                        return succeed();
                    continue;
                }
                if (!line.isEmpty()) {
                    m_head.append(line);
                    continue;
                }
                // True means either an interim response, with the state still at Headers, or a
                // body to read; the loop then goes on with what followed the blank line.
                if (!headersRead())
                    return;
                continue;
            }
            case Reading::Body:
                m_body.append(m_buffer);
                m_buffer.clear();
                if (m_body.size() > m_limits.maximumSize)
                    return fail(QNetworkReply::OperationCanceledError);
                // Bytes beyond the declared length are cut off: with a length of 5 and 7 bytes
                // received, 5 are kept. A length of -1 skips this, and the body then ends in
                // closed().
                if (m_length >= 0 && m_body.size() >= m_length) {
                    m_body.truncate(int(m_length));
                    return succeed();
                }
                return;
            // The body "abcd" may come as "4", "abcd", "0" and a blank line, each with its line
            // end: ChunkSize sets m_length to 4, ChunkData takes it down to 0, ChunkEnd drops the
            // line end, and the size 0 leads to Trailers.
            case Reading::ChunkSize: {
                const int end = m_buffer.indexOf("\r\n");
                if (end < 0) {
                    if (m_buffer.size() > maximumChunkLine)
                        return fail(QNetworkReply::ProtocolFailure, QStringLiteral("a chunk-size line too long"));
                    return;
                }
                QByteArray size = m_buffer.left(end);
                m_buffer.remove(0, end + 2);
                // Chunk extensions are ignored: "1a;name=x" is cut to "1a", which is 26 bytes.
                if (const int extension = size.indexOf(';'); extension >= 0)
                    size.truncate(extension);
                bool ok = false;
                m_length = size.trimmed().toLongLong(&ok, 16);
                if (!ok || m_length < 0)
                    return fail(QNetworkReply::ProtocolFailure, QStringLiteral("a chunk size that is no number"));
                if (m_body.size() + m_length > m_limits.maximumSize)
                    return fail(QNetworkReply::OperationCanceledError);
                m_reading = m_length == 0 ? Reading::Trailers : Reading::ChunkData;
                continue;
            }
            case Reading::ChunkData: {
                // A chunk can span several reads. With 10 bytes due and 6 in the buffer, 6 are
                // taken and m_length becomes 4; the next read takes those 4 and leaves the line
                // end to ChunkEnd.
                const int n = int(std::min<qint64>(m_length, m_buffer.size()));
                m_body.append(m_buffer.constData(), n);
                m_buffer.remove(0, n);
                m_length -= n;
                if (m_length > 0)
                    return;
                m_reading = Reading::ChunkEnd;
                continue;
            }
            case Reading::ChunkEnd:
                if (m_buffer.size() < 2)
                    return;
                if (!m_buffer.startsWith("\r\n"))
                    return fail(QNetworkReply::ProtocolFailure, QStringLiteral("a chunk without its line end"));
                m_buffer.remove(0, 2);
                m_reading = Reading::ChunkSize;
                continue;
            }
        }
    }

    // The status line and headers are in m_head: what the response is.
    // False when the transfer ended or moved to another address.
    bool headersRead()
    {
        // "HTTP/1.1 200 OK" splits into three parts, the second being the code. An empty m_head,
        // from a blank first line, leaves ok false and is refused as no HTTP response.
        const QList<QByteArray> status = m_head.isEmpty() ? QList<QByteArray>() : m_head.first().split(' ');
        bool ok = false;
        const int code = status.size() >= 2 && status.first().startsWith("HTTP/1.") ? status.at(1).toInt(&ok) : 0;
        if (!ok || code < 100 || code > 999) {
            fail(QNetworkReply::ProtocolFailure, QStringLiteral("not an HTTP response"));
            return false;
        }
        QByteArray location;
        QByteArray encoding;
        // Set again for each header block, so that a length from an interim response does not
        // carry over; -1 stands for no Content-Length.
        m_length = -1;
        for (int i = 1; i < m_head.size(); ++i) {
            const QByteArray &line = m_head.at(i);
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "location") {
                location = value;
            } else if (name == "transfer-encoding") {
                encoding = value.toLower();
            } else if (name == "content-length") {
                m_length = value.toLongLong(&ok);
                if (!ok || m_length < 0) {
                    fail(QNetworkReply::ProtocolFailure, QStringLiteral("a Content-Length that is no number"));
                    return false;
                }
            }
        }
        m_head.clear();
        // m_head is empty again and m_reading still Headers, so the next line is taken as a new
        // status line. The size and line counts run on, which bounds a series of interim
        // responses.
        if (code < 200) {
            // An interim response; the real one follows.
            return true;
        }
        if (code >= 300 && code < 400 && !location.isEmpty()) {
            // A relative Location is resolved against the current address: "c.xml" seen from
            // "/a/b.xml" gives "/a/c.xml".
            const QUrl target = m_url.resolved(QUrl::fromEncoded(location));
            if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || target.host().isEmpty())
                fail(QNetworkReply::InsecureRedirectError);
            else if (++m_redirects > maximumRedirects)
                fail(QNetworkReply::TooManyRedirectsError);
            else
                QMetaObject::invokeMethod(this, [this, target] { request(target); }, Qt::QueuedConnection);
            return false;
        }
        if (code >= 400) {
            fail(statusError(code));
            return false;
        }
        // Any other status, such as 204 or a 304 without a Location, carries no document to take,
        // so it is reported as a failure by its number.
        if (code != 200) {
            finish(DownloadOutcome{false, QByteArray(), QStringLiteral("HTTP status %1").arg(code)});
            return false;
        }
        // A declared length over the limit fails before any of the body is taken. Without a length
        // the value is -1 and passes; the Body state then counts the bytes as they arrive.
        if (m_length > m_limits.maximumSize) {
            fail(QNetworkReply::OperationCanceledError);
            return false;
        }
        m_chunked = encoding.contains("chunked");
        // For a chunked body the first chunk-size line overwrites m_length, so a Content-Length
        // sent along with it does not decide where the body ends.
        m_reading = m_chunked ? Reading::ChunkSize : Reading::Body;
        m_headerLines = 0; // trailers count on their own
        m_headerSize = 0;
        if (!m_chunked && m_length == 0) {
            succeed();
            return false;
        }
        return true;
    }

    // The connection closed: the end of a body that runs to it, or too soon.
    void closed()
    {
        if (m_done)
            return;
        // Bytes that arrived together with the close may still be in the socket, and they can
        // complete the response, so they are parsed before the close is judged.
        read();
        if (m_done)
            return;
        // A body without a length is complete at the close. In every other state something was
        // still due: the rest of the headers, of a declared length, or of the chunks and their
        // trailers.
        if (m_reading == Reading::Body && m_length < 0)
            succeed();
        else
            fail(QNetworkReply::RemoteHostClosedError);
    }

    void failHeaders()
    {
        fail(QNetworkReply::ProtocolFailure,
             QStringLiteral("the response headers exceed the limit of %1 bytes").arg(m_limits.maximumHeaderSize));
    }

    void failLines()
    {
        fail(QNetworkReply::ProtocolFailure,
             QStringLiteral("the response has more than the limit of %1 header lines").arg(m_limits.maximumHeaderLines));
    }

    void succeed() { finish(DownloadOutcome{true, m_body, QString()}); }

    // With a reason the text reads like "QNetworkReply::OperationCanceledError (deadline passed)";
    // without one it is the bare error name.
    void fail(QNetworkReply::NetworkError error, const QString &why = QString())
    {
        QString text = errorName(error);
        if (!why.isEmpty())
            text += QStringLiteral(" (") + why + QLatin1Char(')');
        finish(DownloadOutcome{false, QByteArray(), text});
    }

    // Every ending comes through here, and the first one wins: later timer or socket events find
    // m_done set. The callback therefore runs at most once.
    void finish(const DownloadOutcome &outcome)
    {
        if (m_done)
            return;
        m_done = true;
        m_idle.stop();
        m_deadline.stop();
        if (m_socket) {
            // The socket is silenced and dropped before the callback, which comes last because it
            // may wake the code that waits for this download.
            m_socket->disconnect(this);
            m_socket->abort();
        }
        m_buffer.clear();
        m_body.clear();
        m_finished(outcome);
    }

    const DownloadLimits m_limits;
    std::function<void(const DownloadOutcome &)> m_finished;
    QUrl m_url;
    // Null until the first request() has run; a transfer that ends before then has no socket to
    // abort.
    QSslSocket *m_socket = nullptr; // a child
    QTimer m_idle;
    QTimer m_deadline;
    int m_redirects = 0;
    Reading m_reading = Reading::Headers;
    QList<QByteArray> m_head; // the status line and the header lines so far
    qint64 m_headerSize = 0;
    int m_headerLines = 0;
    QByteArray m_buffer; // read, not yet taken
    QByteArray m_body;
    qint64 m_length = -1; // the body's length, or the chunk's rest; -1 for up to the close
    bool m_chunked = false;
    bool m_done = false;
};

// The parent owns the returned object, and the caller may delete it sooner to cancel the download,
// as the destructor of DownloadJob does.
QObject *startDownload(QObject *parent, const QUrl &url, const DownloadLimits &limits,
                       std::function<void(const DownloadOutcome &)> finished)
{
    return new Transfer(parent, url, limits, std::move(finished));
}

// The initialisers go by position, so their order must match the fields of NetworkModule. The
// library reaches the functions of this file through this table.
const NetworkModule module{TALLIMO_NETWORK_MODULE_BUILD, hasNetworkInterface, startDownload};

} // namespace
} // namespace Tallimo

// Outside the namespaces, and the one entry point to this file. The table has static storage, so
// callers may keep the pointer while the module stays loaded and must not delete it.
const Tallimo::NetworkModule *tallimo_network_module()
{
    return &Tallimo::module;
}
