// Faults of the exchange-rate cache on disk, most of them between two
// conversions: the cache file replaced by a directory, made unreadable or
// truncated, the cache directory unwritable or gone. Each ends as a missing,
// unreadable or unparsable cache file ends, without a crash or a hang, and
// never loses rates that were already read.
//
// Permission bits do not stop root, who runs CI; the cases that rely on them
// find that out by trying, and are skipped with a message. The directory in
// place of the cache file is unreadable to everyone.

#include "support/checks.h"
#include "support/logcapture.h"
#include "support/ratesserver.h"

#include "core/unit_p.h"
#include "currency/currency_p.h"

#include <tallimo/converter.h>
#include <tallimo/currency.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Tallimo;
using namespace std::chrono_literals;

namespace
{
const QString parseError = QStringLiteral("currency conversion fetch could not parse obtained XML, update aborted");
const QString noNetwork = QStringLiteral("currency conversion table update has no network connection, abort update");
const QString obtained = QStringLiteral("currency conversion table data obtained via network");
const QString syncStarted = QStringLiteral("currency conversion table sync started");
const QString notSaved = QStringLiteral("currency conversion table could not be saved to");

// The rates of the two documents in support/data.
const double dollarToday = 1.0 / 1.1712;
const double poundToday = 1.0 / 0.8745;
const double dollar2010 = 1.0 / 1.2238;

// Gives a file or directory its permissions back when the test ends, so
// that the temporary directory can be removed.
class RestorePermissions
{
public:
    explicit RestorePermissions(const QString &path)
        : m_path(path)
        , m_permissions(QFile::permissions(path))
    {
    }
    ~RestorePermissions() { QFile::setPermissions(m_path, m_permissions); }
    RestorePermissions(const RestorePermissions &) = delete;
    RestorePermissions &operator=(const RestorePermissions &) = delete;

private:
    QString m_path;
    QFile::Permissions m_permissions;
};
} // namespace

class TestCurrencyDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void cacheFileReplacedByDirectory();
    void cacheFileMadeUnreadable();
    void cacheFileTruncated_data();
    void cacheFileTruncated();
    void cacheFileSizeLimit_data();
    void cacheFileSizeLimit();
    void cacheDirectoryUnwritable();
    void cacheDirectoryRemoved();

private:
    UnitCategory currency() const { return Converter().category(CurrencyCategory); }
    CurrencyCategoryPrivate *table() const
    {
        return static_cast<CurrencyCategoryPrivate *>(Internal::Access::data(currency()));
    }
    double multiplier(const char *code) const
    {
        return Internal::Access::data(currency().unit(QLatin1String(code)))->multiplier();
    }
    double dollarInEuros() const
    {
        return Value(1.0, currency().unit(QStringLiteral("USD"))).convertTo(Eur).number();
    }
    QString cachePath() const { return CurrencyCategoryPrivate::conversionTableCachePath(); }
    QString cacheDirectory() const { return QFileInfo(cachePath()).absolutePath(); }
    void writeCache(const QByteArray &content, std::chrono::seconds age);
    void setAge(const QString &path, std::chrono::seconds age);
    // A pass that reads the cache file again: a sync with period 0 of a
    // file at least a second old (downloading first when downloads are on).
    void forcePass();
    // As in a new process: nothing read, the catalogue's multipliers.
    void forgetTable();
    bool allowDownloads();

    QTemporaryDir m_temp;
    QString m_dataHome;
    QString m_served;
    RatesServer m_server;
    bool m_serverRunning = false;
    QMap<UnitId, double> m_initialMultipliers;
};

void TestCurrencyDisk::initTestCase()
{
    QVERIFY(m_temp.isValid());
    m_dataHome = m_temp.filePath(QStringLiteral("data"));
    m_served = m_temp.filePath(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(m_served));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome));
    QCoreApplication::setApplicationName(QStringLiteral("test-currency-disk"));
    QVERIFY(cachePath().startsWith(m_dataHome + QLatin1Char('/')));

    if (!QLatin1String(TALLIMO_PYTHON).isEmpty() && !QLatin1String(TALLIMO_OPENSSL).isEmpty()
        && QSslSocket::supportsSsl()) {
        QString error;
        QVERIFY2(m_server.startTrusted(m_temp.path(), m_served, &error), qPrintable(error));
        m_serverRunning = true;
        for (const char *name : {"eurofxref-daily.xml", "eurofxref-2010-06-01.xml"}) {
            QFile file(m_served + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fixture(name));
        }
    }
    for (const Unit &u : currency().units())
        m_initialMultipliers.insert(u.id(), Internal::Access::data(u)->multiplier());
}

void TestCurrencyDisk::init()
{
    QDir(m_dataHome).removeRecursively();
    forgetTable();
    qputenv(CurrencyTable::noDownloadVariable, "1");
    if (m_serverRunning)
        qputenv(CurrencyTable::ratesUrlVariable,
                m_server.url(QStringLiteral("files/eurofxref-daily.xml")).toUtf8());
}

void TestCurrencyDisk::cleanupTestCase()
{
    m_server.stop();
}

void TestCurrencyDisk::writeCache(const QByteArray &content, std::chrono::seconds age)
{
    QVERIFY(QDir().mkpath(cacheDirectory()));
    QFile file(cachePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();
    setAge(cachePath(), age);
}

void TestCurrencyDisk::setAge(const QString &path, std::chrono::seconds age)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-age.count()), QFileDevice::FileModificationTime));
}

void TestCurrencyDisk::forcePass()
{
    const QString path = cachePath();
    if (QFileInfo::exists(path)) {
        // The file time of whatever is there, read or not.
        struct timespec times[2];
        clock_gettime(CLOCK_REALTIME, &times[0]);
        times[1] = times[0];
        times[1].tv_sec -= 5;
        QVERIFY(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
    }
    UnitCategory category = currency();
    category.syncConversionTable(0s);
}

void TestCurrencyDisk::forgetTable()
{
    for (auto it = m_initialMultipliers.cbegin(); it != m_initialMultipliers.cend(); ++it)
        Internal::Access::setMultiplier(currency().unit(it.key()), it.value());
    table()->forgetState();
}

bool TestCurrencyDisk::allowDownloads()
{
    if (!m_serverRunning || !hasNetworkInterface())
        return false;
    qunsetenv(CurrencyTable::noDownloadVariable);
    return true;
}

void TestCurrencyDisk::cacheFileReplacedByDirectory()
{
    writeCache(fixture("eurofxref-daily.xml"), 600s);
    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    QVERIFY(QFile::remove(cachePath()));
    QVERIFY(QDir().mkdir(cachePath()));
    LogCapture log;

    // A directory is no cache file: the table is due, and with downloads
    // off the pass keeps the rates read before.
    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    QCOMPARE(log.count(QtInfoMsg, noNetwork), 1);

    forcePass();
    QCOMPARE(log.count(QtInfoMsg, noNetwork), 2);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
    QVERIFY(table()->conversionTableLoaded);
    COMPARE_NUMBER(dollarInEuros(), dollarToday);

    if (allowDownloads()) {
        // The download arrives but cannot replace a directory: it is used
        // all the same, and the failure to save it is told.
        qputenv(CurrencyTable::ratesUrlVariable,
                m_server.url(QStringLiteral("files/eurofxref-2010-06-01.xml")).toUtf8());
        log.clear();
        forcePass();
        QCOMPARE(log.count(QtInfoMsg, obtained), 0);
        QCOMPARE(log.count(QtWarningMsg, notSaved), 1);
        QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
        QVERIFY(table()->conversionTableLoaded);
        COMPARE_NUMBER(dollarInEuros(), dollar2010);
    } else {
        qInfo("no download tried: no local HTTPS server or no network interface besides loopback");
    }
    QVERIFY(QFileInfo(cachePath()).isDir());

    // In a new process without downloads nothing is there to read.
    qputenv(CurrencyTable::noDownloadVariable, "1");
    forgetTable();
    QVERIFY(std::isnan(dollarInEuros()));
    QVERIFY(table()->conversionTableLoaded);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
}

void TestCurrencyDisk::cacheFileMadeUnreadable()
{
    writeCache(fixture("eurofxref-daily.xml"), 600s);
    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    const RestorePermissions restore(cachePath());
    QVERIFY(QFile::setPermissions(cachePath(), QFileDevice::Permissions()));
    QFile probe(cachePath());
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("permission bits do not stop this user (root?) from reading; "
              "cacheFileReplacedByDirectory covers a cache file that cannot be read");
    LogCapture log;

    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    QCOMPARE(log.entries().size(), 0);

    // The pass cannot open it: nothing is reported and the rates stay.
    forcePass();
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
    QVERIFY(table()->conversionTableLoaded);
    COMPARE_NUMBER(dollarInEuros(), dollarToday);

    // In a new process: no rates, and the file's time still shows.
    forgetTable();
    QVERIFY(std::isnan(dollarInEuros()));
    QVERIFY(table()->conversionTableLoaded);
    QVERIFY(Currency::lastConversionTableUpdate().isValid());
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
}

void TestCurrencyDisk::cacheFileTruncated_data()
{
    QTest::addColumn<int>("length"); // of the daily document, -1: cut inside the pound's entry
    QTest::newRow("inside an entry") << -1;
    QTest::newRow("to nothing") << 0;
    QTest::newRow("inside the declaration") << 10;
}

void TestCurrencyDisk::cacheFileTruncated()
{
    QFETCH(int, length);
    const QByteArray daily = fixture("eurofxref-daily.xml");
    if (length < 0)
        length = daily.indexOf("GBP") + 8;
    writeCache(daily, 600s);
    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    COMPARE_NUMBER(multiplier("GBP"), poundToday);

    // Cut short in place, as a full disk or a crash might leave it; it
    // stays fresh.
    QVERIFY(QFile::resize(cachePath(), length));
    LogCapture log;
    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    QCOMPARE(log.entries().size(), 0);

    // A pass reads what is left: none of it is applied, the rates read
    // before stay, and the error is recorded.
    forcePass();
    QCOMPARE(log.messages(QtCriticalMsg), QStringList{parseError});
    QVERIFY(!table()->conversionTableLoaded);
    COMPARE_NUMBER(multiplier("USD"), dollarToday);
    COMPARE_NUMBER(multiplier("GBP"), poundToday);

    // Every later conversion tries the file again, and says so again.
    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    QCOMPARE(log.messages(QtCriticalMsg), (QStringList{parseError, parseError}));
    QCOMPARE(QFileInfo(cachePath()).size(), qint64(length));
}

void TestCurrencyDisk::cacheFileSizeLimit_data()
{
    QTest::addColumn<int>("size"); // of the cache file: the daily document padded with spaces
    QTest::addColumn<bool>("read");
    // The largest download taken is 1 MiB: a cache file of that size was
    // saved from one and must read back; a larger one the library never wrote.
    QTest::newRow("exactly the largest download") << 1024 * 1024 << true;
    QTest::newRow("a byte more") << 1024 * 1024 + 1 << false;
}

void TestCurrencyDisk::cacheFileSizeLimit()
{
    QFETCH(int, size);
    QFETCH(bool, read);
    QByteArray padded = fixture("eurofxref-daily.xml");
    const int end = padded.lastIndexOf("</gesmes:Envelope>");
    QVERIFY(end > 0 && padded.size() < size);
    padded.insert(end, QByteArray(size - padded.size(), ' '));
    writeCache(padded, 600s);
    QCOMPARE(QFileInfo(cachePath()).size(), qint64(size));
    LogCapture log;

    if (read)
        COMPARE_NUMBER(dollarInEuros(), dollarToday);
    else
        QVERIFY(std::isnan(dollarInEuros()));
    QVERIFY(table()->conversionTableLoaded);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
}

void TestCurrencyDisk::cacheDirectoryUnwritable()
{
    if (!allowDownloads())
        QSKIP("no download can be tried: no local HTTPS server or no network interface besides loopback");
    writeCache(fixture("eurofxref-2010-06-01.xml"), 48h);
    const RestorePermissions restore(cacheDirectory());
    QVERIFY(QFile::setPermissions(cacheDirectory(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(cacheDirectory() + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QSKIP("permission bits do not stop this user (root?) from writing; "
              "the currency table tests cover a file where the cache directory should be");
    }
    const QDateTime modified = QFileInfo(cachePath()).lastModified();
    LogCapture log;

    // The download succeeds but cannot be stored: it is used all the same,
    // and the failure to save it is told.
    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    QCOMPARE(log.count(QtInfoMsg, obtained), 0);
    QCOMPARE(log.count(QtWarningMsg, notSaved), 1);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
    QVERIFY(table()->conversionTableLoaded);
    QCOMPARE(QFileInfo(cachePath()).lastModified(), modified);
    QCOMPARE(QDir(cacheDirectory()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("currency.xml")});

    // The file is still stale, but the process has today's rates: no
    // download again before the period has passed.
    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    QCOMPARE(log.count(QtDebugMsg, syncStarted), 1);
}

void TestCurrencyDisk::cacheDirectoryRemoved()
{
    writeCache(fixture("eurofxref-daily.xml"), 600s);
    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    QVERIFY(QDir(m_dataHome).removeRecursively());
    LogCapture log;

    // Nothing to read and nothing downloaded: the rates read before stay.
    COMPARE_NUMBER(dollarInEuros(), dollarToday);
    QCOMPARE(log.count(QtInfoMsg, noNetwork), 1);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
    QVERIFY(table()->conversionTableLoaded);
    QVERIFY(!Currency::lastConversionTableUpdate().isValid());

    if (!allowDownloads())
        QSKIP("no download can be tried: no local HTTPS server or no network interface besides loopback");
    // The download makes the directories again.
    qputenv(CurrencyTable::ratesUrlVariable, m_server.url(QStringLiteral("files/eurofxref-2010-06-01.xml")).toUtf8());
    COMPARE_NUMBER(dollarInEuros(), dollar2010);
    QCOMPARE(log.count(QtInfoMsg, obtained), 1);
    QVERIFY(QFileInfo(cachePath()).isFile());
}

QTEST_GUILESS_MAIN(TestCurrencyDisk)
#include "test_currency_disk.moc"
