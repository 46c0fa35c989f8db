#ifndef TALLIMO_TESTS_RATESSERVER_H
#define TALLIMO_TESTS_RATESSERVER_H

// The local HTTPS server of the exchange-rate tests (support/rates_server.py on
// 127.0.0.1, with a certificate made for the run) and the rate documents of
// support/data. Needs TALLIMO_TEST_DATA, TALLIMO_OPENSSL, TALLIMO_PYTHON and
// TALLIMO_RATES_SERVER.

#include <QFile>
#include <QList>
#include <QNetworkInterface>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

// A file of support/data.
inline QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(TALLIMO_TEST_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test fixture %s", name);
    return file.readAll();
}

// The library downloads only when some interface besides loopback is up,
// even to a server on 127.0.0.1.
inline bool hasNetworkInterface()
{
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsUp)
            && !interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

// A self-signed certificate for the address 127.0.0.1, valid for two days.
inline bool makeCertificate(const QString &certificate, const QString &key, QString *error)
{
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral(TALLIMO_OPENSSL),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                   certificate});
    if (openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0)
        return true;
    *error = QStringLiteral("openssl could not make a certificate: ") + QString::fromLocal8Bit(openssl.readAll());
    return false;
}

// Adds the certificate to the ones this process trusts.
inline bool trustCertificate(const QString &certificate)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificate);
    if (certificates.size() != 1)
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(tls.caCertificates() + certificates);
    QSslConfiguration::setDefaultConfiguration(tls);
    return true;
}

// One HTTPS server process (support/rates_server.py) on 127.0.0.1.
class RatesServer
{
public:
    ~RatesServer() { stop(); }

    bool start(const QString &certificate, const QString &key, const QString &directory, QString *error)
    {
        m_process.setProgram(QStringLiteral(TALLIMO_PYTHON));
        m_process.setArguments({QStringLiteral(TALLIMO_RATES_SERVER), certificate, key, directory});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(10000)) {
            *error = QStringLiteral("the rates server did not start: ") + m_process.errorString();
            return false;
        }
        bool ok = false;
        m_port = m_process.readLine().trimmed().toInt(&ok);
        if (!ok) {
            *error = QStringLiteral("the rates server did not tell its port");
            return false;
        }
        return true;
    }

    // A certificate for 127.0.0.1 made in `workDirectory` and trusted by this
    // process, then the server for the files of `served`.
    bool startTrusted(const QString &workDirectory, const QString &served, QString *error)
    {
        const QString certificate = workDirectory + QStringLiteral("/server.pem");
        const QString key = workDirectory + QStringLiteral("/server.key");
        if (!makeCertificate(certificate, key, error))
            return false;
        if (!trustCertificate(certificate)) {
            *error = QStringLiteral("the certificate made for the server does not load");
            return false;
        }
        return start(certificate, key, served, error);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel(); // the server ends when its input closes
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString url(const QString &path, const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("https://%1:%2/%3").arg(host).arg(m_port).arg(path);
    }

private:
    QProcess m_process;
    int m_port = 0;
};

#endif
