// The converter's --sync against the local HTTPS server: its exit status
// says whether the table is there for the next run.

#include "support/ratesserver.h"

#include "rates.h"
#include "status.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Runs syncRates() against the server and compares both its status and the presence of
// currency.xml with what each row expects. initTestCase() runs first and prepares the served
// document, the server and the environment for all rows. Each row then has its own data directory,
// so a table saved by one cannot be found by the other.
class TestSync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exitStatus_data();
    void exitStatus();

private:
    // Declared before the server, so it is destroyed after it and the served files outlast the
    // server.
    QTemporaryDir m_temp;
    RatesServer m_server;
};

void TestSync::initTestCase()
{
    // A skip here skips the rows as well.
    if (QLatin1String(TALLIMO_PYTHON).isEmpty() || QLatin1String(TALLIMO_OPENSSL).isEmpty())
        QSKIP("python3 and openssl are needed for the local HTTPS server (scripts/setup.sh installs them)");
    if (!hasNetworkInterface())
        QSKIP("no network interface other than loopback is up, so the library never downloads");
    QVERIFY(m_temp.isValid());
    const QString served = m_temp.filePath(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(served));
    QFile document(served + QStringLiteral("/eurofxref-daily.xml"));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write(fixture("eurofxref-daily.xml"));
    // Closing writes out buffered data before the server starts.
    document.close();
    QString error;
    QVERIFY2(m_server.startTrusted(m_temp.path(), served, &error), qPrintable(error));
    qputenv("ORVEL5TALLIMO_RATES_URL", m_server.url(QStringLiteral("files/eurofxref-daily.xml")).toUtf8());
    qunsetenv("ORVEL5TALLIMO_NO_DOWNLOAD");
    // The name becomes part of the AppDataLocation path.
    QCoreApplication::setApplicationName(QStringLiteral("test-sync"));
}

void TestSync::exitStatus_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<int>("status");
    QTest::newRow("saved") << true << TallimoCli::ExitOk;
    QTest::newRow("could not be saved") << false << TallimoCli::ExitBadInput;
}

void TestSync::exitStatus()
{
    QFETCH(bool, writable);
    QFETCH(int, status);
    const QString home = m_temp.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    // Must come before the path is asked for, as QStandardPaths reads the variable at that time.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home));
    const QString cacheDirectory =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/libtallimo");
    // Stops the test before it writes anything outside the temporary directory.
    QVERIFY(cacheDirectory.startsWith(home + QLatin1Char('/')));
    if (!writable) {
        // A file where the cache directory should be: nobody can make it.
        QVERIFY(QDir().mkpath(QFileInfo(cacheDirectory).absolutePath()));
        QFile blocker(cacheDirectory);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
    }
    QCOMPARE(TallimoCli::syncRates(), status);
    QCOMPARE(QFileInfo::exists(cacheDirectory + QStringLiteral("/currency.xml")), writable);
}

QTEST_GUILESS_MAIN(TestSync)
#include "test_sync.moc"
